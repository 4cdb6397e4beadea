#include "xlsx/Package.hxx"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

// A part larger than this is not something a spreadsheet template holds; refusing it keeps a broken
// or hostile file from exhausting memory.
constexpr zip_uint64_t kLargestPart = 512ull * 1024 * 1024;

// Entries get one fixed time stamp so that the same workbook always gives the same file.
constexpr time_t kEntryTime = 1577836800;  // 2020-01-01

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
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            throw Error("cannot read the entries of " + path);
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/') continue;  // a folder entry holds no part
        if (stat.size > kLargestPart) throw Error("the part " + name + " of " + path + " is too large");
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        Entry entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) throw Error("cannot read the part " + name + " of " + path + ": " + zip_strerror(archive.get()));
        if (stat.size > 0) {
            const zip_int64_t read = zip_fread(entry.get(), bytes.data(), stat.size);
            if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
                throw Error("cannot read the part " + name + " of " + path + ": the package is damaged");
        }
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
