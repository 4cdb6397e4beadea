/*
 * Builds a drawing feature control frame. Setters fill frame_, and Commit copies it, takes the
 * leaders from leader_, requires at least one leader with a terminator and requires the frame to
 * lie inside the part's modelling range. Commit then hands the copy to the part's drafting
 * section. DraftingFcf wraps a stored frame as an annotation whose record carries its text and
 * characteristic.
 */
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"

#include "NXOpen/Annotations/DraftingFcf.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "drafting/DraftingSection.hxx"
#include "drafting/FramePlacement.hxx"
#include "nxhost/Faults.hxx"
#include "pmi/AnnotationRecord.hxx"

namespace NXOpen::Annotations {

DraftingFeatureControlFrameBuilder::DraftingFeatureControlFrameBuilder(BasePart& part)
    : part_(part), origin_(frame_.values), text_(frame_.text), rows_(frame_.values.row) {}

void DraftingFeatureControlFrameBuilder::SetCharacteristic(FcfCharacteristic characteristic) {
    // Characteristics are accepted only within the PMI builder's enumeration, from straightness to
    // other inclusive.
    if (characteristic < PmiFeatureControlFrameBuilder::FcfCharacteristicStraightness ||
        characteristic > PmiFeatureControlFrameBuilder::FcfCharacteristicOther)
        throw NXException(1300, "There is no frame characteristic " + std::to_string(static_cast<int>(characteristic)));
    frame_.characteristic = characteristic;
}

NXObject* DraftingFeatureControlFrameBuilder::Commit() {
    nxhost::faultPoint("DraftingFeatureControlFrameBuilder::Commit");
    // Working on a copy whose leaders are refilled on each call leaves frame_ unchanged. A refused
    // or repeated Commit therefore never adds leaders twice.
    nxhost::DraftingFrame frame = frame_;
    frame.values.leaders.clear();
    for (const LeaderData* leader : leader_.Leaders()->Items()) frame.values.leaders.push_back(leader->Values());
    // A drawing frame stands at the end of a leader; without an object to point to there is none.
    bool pointed = false;
    for (const nxhost::LeaderValues& leader : frame.values.leaders) pointed = pointed || !leader.terminator.empty();
    if (!pointed) throw NXException(1300, "A drawing feature control frame needs a leader pointing at an object");
    nxhost::requireFrameInsideModellingRange(frame.values, part_.PartUnits());
    return &part_.Contents().section<nxhost::DraftingSection>().addFrame(frame);
}

DraftingFcf::DraftingFcf(const nxhost::DraftingFrame& frame)
    : Fcf(0, [&] {
          nxhost::AnnotationRecord record;
          record.kind = "Fcf";
          record.text = frame.text;
          record.characteristic = frame.characteristic;
          return record;
      }()),
      frame_(frame) {}

}  // namespace NXOpen::Annotations
