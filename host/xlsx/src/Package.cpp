#include "xlsx/Package.hxx"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

// A package whose parts hold more than this, or that has more entries than this, is not something a
// spreadsheet template holds; refusing it before reading keeps a broken or hostile file (a few
// hundred kilobytes of zip can declare gigabytes) from exhausting memory.
constexpr zip_uint64_t kLargestPackage = 512ull * 1024 * 1024;
constexpr zip_int64_t kMostEntries = 10000;

// Entries get one fixed time stamp so that the same workbook always gives the same file.
constexpr time_t kEntryTime = 1577836800;  // 2020-01-01
constexpr zip_uint32_t kDeflateLevel = 2;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

std::string openErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string temporaryNameBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".writing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

Package Package::readFile(const std::string& path) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw Error("cannot open " + path + " as a workbook package: " + openErrorText(code));

    Package package;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMostEntries)
        throw Error(path + " has " + std::to_string(count) + " entries, more than the " + std::to_string(kMostEntries) +
                    " a workbook package may have");
    // Every entry's size is known before any is read: the sum is checked first.
    std::vector<zip_stat_t> entries;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0 || (stat.valid & ZIP_STAT_INDEX) == 0)
            throw Error("cannot read the entries of " + path);
        total += std::min(stat.size, kLargestPackage + 1);
        if (total > kLargestPackage)
            throw Error("the parts of " + path + " hold more than the " + std::to_string(kLargestPackage >> 20) +
                        " MB a workbook package may hold");
        entries.push_back(stat);
    }
    for (const zip_stat_t& stat : entries) {
        const zip_uint64_t index = stat.index;
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder entry holds no part
        Entry entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) throw Error("cannot read the part " + name + " of " + path + ": " + zip_strerror(archive.get()));
        // Read as the data comes, not into room for the size the entry declares: a damaged entry
        // can declare far more than it holds.
        std::string bytes;
        char chunk[65536];
        while (true) {
            const zip_int64_t read = zip_fread(entry.get(), chunk, sizeof chunk);
            if (read < 0 || bytes.size() + static_cast<zip_uint64_t>(read) > stat.size)
                throw Error("cannot read the part " + name + " of " + path + ": the package is damaged");
            if (read == 0) break;
            bytes.append(chunk, static_cast<std::size_t>(read));
        }
        if (bytes.size() != stat.size) throw Error("cannot read the part " + name + " of " + path + ": the package is damaged");
        package.set(name, std::move(bytes));
    }
    return package;
}

void Package::writeFile(const std::string& path) const {
    const std::string temporary = temporaryNameBeside(path);
    int code = 0;
    Archive archive(zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!archive) throw Error("cannot write " + path + ": " + openErrorText(code));

    auto fail = [&](const std::string& why) {
        archive.reset();
        std::remove(temporary.c_str());
        throw Error("cannot write " + path + ": " + why);
    };
    for (const auto& [name, bytes] : parts_) {
        // The source reads straight from our string, which outlives zip_close below.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        if (source == nullptr) fail(zip_strerror(archive.get()));
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail(zip_strerror(archive.get()));
        }
        // A fast deflate level. On the 10,000-row PMI export it takes about a third of the default
        // level's time (13 ms, not 37) for a file some 15 % larger, the time of level 1 for a file
        // 16 % smaller; still a plain deflated entry every reader opens.
        if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) != 0)
            fail(zip_strerror(archive.get()));
        zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (zip_close(archive.get()) != 0) fail(zip_strerror(archive.get()));
    (void)archive.release();  // zip_close freed it
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw Error("cannot write " + path + ": the file could not be replaced");
    }
}

bool Package::has(const std::string& name) const {
    return std::any_of(parts_.begin(), parts_.end(), [&](const auto& part) { return part.first == name; });
}

const std::string& Package::part(const std::string& name) const {
    for (const auto& part : parts_)
        if (part.first == name) return part.second;
    throw Error("the package has no part " + name);
}

void Package::set(const std::string& name, std::string bytes) {
    for (auto& part : parts_)
        if (part.first == name) {
            part.second = std::move(bytes);
            return;
        }
    parts_.emplace_back(name, std::move(bytes));
}

void Package::remove(const std::string& name) {
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(), [&](const auto& part) { return part.first == name; }),
                 parts_.end());
}

std::vector<std::string> Package::partNames() const {
    std::vector<std::string> names;
    for (const auto& part : parts_) names.push_back(part.first);
    return names;
}

}  // namespace xlsx
