/*
 * Keeps a part's WAVE links. Each link records a copy body in this part, the source body it was
 * copied from, the transform that placed it, and whether it is still linked. Records read from a
 * file wait in pending_ with the copy's body index until resolve ties them to live tags, and each
 * public method calls resolve first. Static registrars add the section to parts, refresh every
 * open part's links on a model update, and follow a source file saved under a new name.
 */
#include "wave/LinksSection.hxx"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <BRepBuilderAPI_Transform.hxx>
#include <gp_Mat.hxx>
#include <Standard_Failure.hxx>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "core/HostState.hxx"
#include "core/ModelUpdate.hxx"
#include "core/FileNames.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"
#include "parts/PartRenaming.hxx"
#include "parts/StoredPaths.hxx"

namespace nxhost {

namespace {
// Runs during static initialisation, so any part can build its "links" section from the registered
// factory.
const bool registered = [] {
    PartContents::registerSection(LinksSection::kSectionName,
                                  [](NXOpen::BasePart& owner) { return std::make_unique<LinksSection>(owner); });
    return true;
}();

// This is the feature type that link creates and that resolve looks for on a loaded copy, so the
// two must agree.
constexpr const char* kLinkedBodyFeature = "LINKED_BODY";

// Every open part's links follow their sources on a model update.
const ModelUpdateHookRegistrar updatesLinks([] {
    for (const auto& part : state().parts) linksOf(*part).update();
    return 0;
});

// A source part saved under a new name stays the links' source; the parts that link to it change.
const PartRenamedHookRegistrar followsRenamedSources([](NXOpen::BasePart& renamed, const std::string& oldPath) {
    for (const auto& part : state().parts)
        if (linksOf(*part).followSource(oldPath, renamed.FullPath().str())) part->MarkModified();
});

TopoDS_Shape placed(const TopoDS_Shape& shape, const gp_Trsf& transform) {
    try {
        // The true flag asks for a copy of the geometry, so the linked body does not share it with
        // the source. OCCT failures become runtime errors that carry the kernel's message.
        return BRepBuilderAPI_Transform(shape, transform, Standard_True).Shape();
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the body cannot be copied: ") + failure.GetMessageString());
    }
}

std::ptrdiff_t bodyIndex(const ModelSection& model, tag_t body) {
    const auto& bodies = model.bodies();
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& object) { return object->Tag() == body; });
    // Returns -1 when the tag is not among the model's bodies, and otherwise its position in the
    // body list.
    return it == bodies.end() ? -1 : it - bodies.begin();
}

// Whether the transform turns what it moves (beyond rounding).
bool turns(const gp_Trsf& transform) {
    const gp_Mat rotation = transform.VectorialPart();
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            if (std::abs(rotation(row, column) - (row == column ? 1.0 : 0.0)) > 1e-12) return true;
    return false;
}

nlohmann::json transformJson(const gp_Trsf& transform) {
    nlohmann::json values = nlohmann::json::array();
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column) values.push_back(transform.Value(row, column));
    return values;
}

gp_Trsf transformFrom(const nlohmann::json& values, const std::string& where) {
    if (!values.is_array() || values.size() != 12) throw std::runtime_error(where + " has no transform of 12 numbers");
    double v[12];
    for (std::size_t i = 0; i < 12; ++i) {
        if (!values[i].is_number() || !std::isfinite(values[i].get<double>()))
            throw std::runtime_error(where + " has a transform that is not 12 numbers");
        v[i] = values[i].get<double>();
    }
    gp_Trsf transform;
    try {
        transform.SetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    } catch (const Standard_Failure&) {
        throw std::runtime_error(where + " has a transform that is not a placement");
    }
    // Any scaling is refused, including a mirror: its scale factor is -1, and |-1 - 1| = 2 exceeds
    // the tolerance.
    if (std::abs(transform.ScaleFactor() - 1.0) > 1e-9) throw std::runtime_error(where + " has a transform that scales");
    return transform;
}
}  // namespace

LinksSection& linksOf(NXOpen::BasePart& part) { return part.Contents().section<LinksSection>(); }

void LinksSection::resolve() const {
    if (pending_.empty()) return;
    const ModelSection& model = modelOf(owner_);
    // Resolution waits until the part's model holds its bodies. The const methods can call resolve
    // because links_ and pending_ are mutable.
    for (auto& [index, link] : pending_) {
        // A record of a copy the file no longer holds names nothing and is dropped.
        if (index >= model.bodies().size()) continue;
        link.body = model.bodies()[index]->Tag();
        for (NXOpen::Features::Feature* feature : model.featuresListing(link.body))
            if (feature->FeatureType().str() == kLinkedBodyFeature) link.feature = feature->Tag();
        links_.push_back(link);
    }
    pending_.clear();
}

bool LinksSection::empty() const {
    resolve();
    // True when no recorded copy still exists, even if records remain for deleted copies.
    return std::none_of(links_.begin(), links_.end(), [](const WaveLink& link) { return findTag(link.body); });
}

const BodyObject* LinksSection::sourceOf(const WaveLink& link) const {
    if (!link.linked) return nullptr;
    // The tag lookup succeeds only while the source body is alive. Otherwise the source part is
    // found open by its path and the body is taken at its recorded index.
    if (auto* body = findTagAs<BodyObject>(link.sourceBody)) return body;
    NXOpen::BasePart* part = NXOpen::Session::GetSession()->Parts()->FindObject(link.sourcePath);
    if (part == nullptr) return nullptr;
    const ModelSection& model = modelOf(*part);
    if (link.sourceIndex >= model.bodies().size()) return nullptr;
    return model.bodies()[link.sourceIndex].get();
}

std::string LinksSection::sourceFileOf(const WaveLink& link) const {
    if (const auto* body = findTagAs<BodyObject>(link.sourceBody)) return body->model().part().FullPath().str();
    return link.sourcePath;
}

bool LinksSection::sourceFound(const WaveLink& link) const {
    if (sourceOf(link) != nullptr) return true;
    // A source part that is open but lacks the body is no source; a closed one is found by its file.
    return NXOpen::Session::GetSession()->Parts()->FindObject(link.sourcePath) == nullptr && nameTaken(link.sourcePath, true);
}

bool LinksSection::followSource(const std::string& oldPath, const std::string& newPath) {
    resolve();
    bool followed = false;
    for (WaveLink& link : links_) {
        if (link.sourcePath != oldPath) continue;
        link.sourcePath = newPath;
        followed = true;
    }
    return followed;
}

const WaveLink& LinksSection::link(const BodyObject& source, const gp_Trsf& transform) {
    // Resolving first puts loaded records ahead of the new one, rather than appending them after
    // it.
    resolve();
    ModelSection& model = modelOf(owner_);
    WaveLink record;
    record.transform = transform;
    // relink fills in the source's path, index, tag and transform, sets linked, and marks the part
    // modified.
    relink(record, &source, transform);
    BodyObject& copy = model.addBody(placed(source.shape(), transform));
    record.body = copy.Tag();
    // update compares the source against copiedShape, so recording it here stops the next update
    // from rebuilding a copy that was just made.
    record.copiedShape = source.shape();
    // The links section names the source, relative to this part's folder when saved.
    record.feature = model.addFeature(kLinkedBodyFeature, {copy.Tag()}, nlohmann::json::object()).Tag();
    links_.push_back(record);
    owner_.MarkModified();
    // The reference points into links_ and stays valid only until the vector grows again.
    return links_.back();
}

WaveLink* LinksSection::findByFeature(tag_t feature) {
    resolve();
    auto it = std::find_if(links_.begin(), links_.end(), [&](const WaveLink& link) { return link.feature == feature; });
    // A record whose feature was deleted also gives null, although the record stays in links_.
    return it == links_.end() || findTag(feature) == nullptr ? nullptr : &*it;
}

void LinksSection::relink(WaveLink& link, const BodyObject* source, const gp_Trsf& transform) {
    // Breaking a link with a null source keeps its old path, index and transform, so save and
    // describe still name where the copy came from.
    link.linked = source != nullptr;
    if (source != nullptr) {
        NXOpen::BasePart& sourcePart = source->model().part();
        link.sourcePath = sourcePart.FullPath().str();
        link.sourceIndex = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, bodyIndex(source->model(), source->Tag())));
        link.sourceBody = source->Tag();
        link.transform = transform;
    }
    owner_.MarkModified();
}

void LinksSection::replaceCopy(WaveLink& link, const BodyObject& source) {
    ModelSection& model = modelOf(owner_);
    auto* old = findTagAs<BodyObject>(link.body);
    // The new copy keeps the old body's colour when there was one, and otherwise takes the
    // new-body colour.
    BodyObject& fresh = model.addBody(placed(source.shape(), link.transform), old ? old->Color() : kNewBodyColor);
    if (old != nullptr) {
        // The fresh body takes over the old one as an output before the old body is deleted.
        model.replaceOutput(old->Tag(), fresh.Tag());
        model.deleteBody(*old);
    }
    link.body = fresh.Tag();
    link.copiedShape = source.shape();
    owner_.MarkModified();
}

int LinksSection::update() {
    resolve();
    int renewed = 0;
    for (WaveLink& link : links_) {
        // A link whose copy was deleted is skipped and never rebuilt.
        if (findTag(link.body) == nullptr) continue;
        const BodyObject* source = sourceOf(link);
        // A broken link, or a source that is gone or not loaded, leaves the copy as it is.
        if (source == nullptr || source->shape().IsEqual(link.copiedShape)) continue;
        replaceCopy(link, *source);
        ++renewed;
    }
    return renewed;
}

nlohmann::json LinksSection::save() const {
    resolve();
    const ModelSection& model = modelOf(owner_);
    nlohmann::json list = nlohmann::json::array();
    for (const WaveLink& link : links_) {
        // Copies no longer in the model are left out, which drops their records from the file. The
        // body index is taken afresh because deletions shift positions.
        const std::ptrdiff_t index = bodyIndex(model, link.body);
        if (index < 0) continue;
        std::size_t sourceIndex = link.sourceIndex;
        // While the source body is alive, its current position replaces the recorded one, which
        // keeps the index right if bodies before it were removed.
        if (const auto* source = findTagAs<BodyObject>(link.sourceBody)) {
            const std::ptrdiff_t live = bodyIndex(source->model(), source->Tag());
            if (live >= 0) sourceIndex = static_cast<std::size_t>(live);
        }
        list.push_back({{"body", index},
                        {"sourceFile", storedPathOf(sourceFileOf(link), writtenPathOf(owner_))},
                        {"sourceBody", sourceIndex},
                        {"transform", transformJson(link.transform)},
                        {"linked", link.linked}});
    }
    return list;
}

void LinksSection::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("\"links\" is not a list");
    for (const nlohmann::json& entry : data) {
        const std::string where = "link " + std::to_string(pending_.size() + 1);
        if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
        if (!entry.contains("body") || !entry["body"].is_number_unsigned()) throw std::runtime_error(where + " names no body");
        if (!entry.contains("sourceFile") || !entry["sourceFile"].is_string()) throw std::runtime_error(where + " names no source file");
        if (!entry.contains("sourceBody") || !entry["sourceBody"].is_number_unsigned())
            throw std::runtime_error(where + " names no source body");
        if (!entry.contains("linked") || !entry["linked"].is_boolean()) throw std::runtime_error(where + " does not say whether it is linked");
        WaveLink link;
        const std::string sourceFile = entry["sourceFile"].get<std::string>();
        if (sourceFile.empty()) throw std::runtime_error(where + " names no source file");
        // Files written before links were named relative to the part's folder name them absolute.
        link.sourcePath = pathFromStored(sourceFile, owner_.FullPath().str());
        link.sourceIndex = entry["sourceBody"].get<std::size_t>();
        // A missing transform reads as JSON null, which transformFrom refuses, so the key is in
        // effect required.
        link.transform = transformFrom(entry.value("transform", nlohmann::json()), where);
        link.linked = entry["linked"].get<bool>();
        // Only the copy's body index is kept here; resolve fills in the tags once the model's
        // bodies exist.
        pending_.emplace_back(entry["body"].get<std::size_t>(), link);
    }
}

void LinksSection::describe(std::ostream& out) const {
    resolve();
    out << "  links:\n";
    const ModelSection& model = modelOf(owner_);
    for (const WaveLink& link : links_) {
        const std::ptrdiff_t index = bodyIndex(model, link.body);
        if (index < 0) continue;
        const gp_XYZ shift = link.transform.TranslationPart();
        // The path shown is relative to the part's current full path, and only the translation is
        // printed; any rotation appears only as "and turned".
        out << "    body:" << index << " from body:" << link.sourceIndex << " of "
            << storedPathOf(sourceFileOf(link), owner_.FullPath().str()) << ", moved by ("
            << listingText(shift.X()) << ", " << listingText(shift.Y()) << ", " << listingText(shift.Z()) << ")"
            << (turns(link.transform) ? " and turned" : "")
            << (!link.linked ? ", link broken" : sourceFound(link) ? ", associative" : ", link broken (source not found)")
            << "\n";
    }
}

}  // namespace nxhost
