// The linked bodies of a part, saved with it as its "links" section: each copy made by a WAVE
// link, the source body it came from (its part file, named relative to this part's folder, and its
// place among that part's bodies), the transform that placed it, and whether the link still ties
// it to its source.
#pragma once

#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include "parts/PartContents.hxx"
#include "uf/uf_defs.h"

namespace nxhost {

class BodyObject;

struct WaveLink {
    tag_t feature = NULL_TAG;     // the linked-body feature
    tag_t body = NULL_TAG;        // the copy in this part
    std::string sourcePath;       // the source body's part file, absolute and normalised
    std::size_t sourceIndex = 0;  // its place among that part's bodies
    tag_t sourceBody = NULL_TAG;  // the source body while its part is open
    gp_Trsf transform;
    bool linked = true;           // false once the link is broken
    TopoDS_Shape copiedShape;     // the source's shape the copy was last made from
};

class LinksSection : public PartSection {
public:
    static constexpr const char* kSectionName = "links";

    explicit LinksSection(NXOpen::BasePart& owner) : owner_(owner) {}

    bool empty() const override;
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;

    // Copies the source body into this part and records the link; returns it.
    const WaveLink& link(const BodyObject& source, const gp_Trsf& transform);
    // The link of a linked-body feature of this part; null for another feature.
    WaveLink* findByFeature(tag_t feature);
    // Ties the link to a new source, or breaks it for null.
    void relink(WaveLink& link, const BodyObject* source, const gp_Trsf& transform);
    // Brings every live link's copy up to date with its source; returns the number of copies made anew.
    int update();
    // The source body of a live link: the body it was made from, or the body at its place in the
    // source part while that part is open; null when the link is broken or the source not there.
    const BodyObject* sourceOf(const WaveLink& link) const;
    // Links that name the part file oldPath name newPath; true when one did.
    bool followSource(const std::string& oldPath, const std::string& newPath);

private:
    // Ties records read from the file to the bodies and features of this part once its model is read.
    void resolve() const;
    // The part file of the link's source: that of the source body while it is alive.
    std::string sourceFileOf(const WaveLink& link) const;
    // Whether a live link's source can be found: its part open with the body, or its file there.
    bool sourceFound(const WaveLink& link) const;
    void replaceCopy(WaveLink& link, const BodyObject& source);

    NXOpen::BasePart& owner_;
    mutable std::vector<WaveLink> links_;
    mutable std::vector<std::pair<std::size_t, WaveLink>> pending_;  // copy's body index, record
};

LinksSection& linksOf(NXOpen::BasePart& part);

}  // namespace nxhost
