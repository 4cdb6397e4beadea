#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"

#include <stdexcept>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/Fcf.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "core/Tags.hxx"
#include "drafting/FramePlacement.hxx"
#include "drafting/ObjectReference.hxx"
#include "nxhost/Faults.hxx"
#include "pmi/AnnotationRecord.hxx"
#include "pmi/PmiSection.hxx"

namespace NXOpen::Annotations {

namespace {
constexpr int kAnnotationError = 1300;
constexpr const char* kFrameKind = "Fcf";

[[noreturn]] void refuse(const std::string& why) { throw NXException(kAnnotationError, why); }

}  // namespace

PmiFeatureControlFrameBuilder* AnnotationManager::CreatePmiFeatureControlFrameBuilder(Annotation* frame) {
    nxhost::faultPoint("AnnotationManager::CreatePmiFeatureControlFrameBuilder");
    if (frame == nullptr) return new PmiFeatureControlFrameBuilder(owner_, nullptr);
    auto* fcf = dynamic_cast<Fcf*>(frame);
    if (fcf == nullptr) refuse("Annotation " + std::to_string(frame->Tag()) + " is not a feature control frame");
    if (!nxhost::pmiOf(owner_).holdsInstance(frame)) refuse("Frame " + std::to_string(frame->Tag()) + " is not a frame of this part");
    return new PmiFeatureControlFrameBuilder(owner_, fcf);
}

PmiFeatureControlFrameBuilder::PmiFeatureControlFrameBuilder(BasePart& part, Fcf* frame)
    : part_(part),
      frame_(frame),
      characteristic_(frame ? static_cast<FcfCharacteristic>(frame->AnnotationData().characteristic) : FcfCharacteristicStraightness),
      style_(frame ? static_cast<FcfFrameStyle>(frame->AnnotationData().frameStyle) : FcfFrameStyleSingleFrame),
      origin_(made_.values),
      text_(made_.text),
      rows_(made_.values.row) {
    if (frame == nullptr) return;
    // An edit starts from what the frame holds.
    made_.text = frame->AnnotationData().text;
    if (frame->AnnotationData().frame) made_.values = *frame->AnnotationData().frame;
}

void PmiFeatureControlFrameBuilder::SetCharacteristic(FcfCharacteristic characteristic) {
    if (characteristic < FcfCharacteristicStraightness || characteristic > FcfCharacteristicOther)
        refuse("There is no frame characteristic " + std::to_string(static_cast<int>(characteristic)));
    characteristic_ = characteristic;
}

void PmiFeatureControlFrameBuilder::SetFrameStyle(FcfFrameStyle style) {
    if (style != FcfFrameStyleSingleFrame && style != FcfFrameStyleCompositeFrame)
        refuse("There is no frame style " + std::to_string(static_cast<int>(style)));
    style_ = style;
}

NXObject* PmiFeatureControlFrameBuilder::Commit() {
    nxhost::faultPoint("PmiFeatureControlFrameBuilder::Commit");
    if (frame_ == nullptr) return commitNew();
    frame_->AnnotationData().characteristic = characteristic_;
    frame_->AnnotationData().frameStyle = style_;
    part_.MarkModified();
    return frame_;
}

NXObject* PmiFeatureControlFrameBuilder::commitNew() {
    nxhost::FrameValues values = made_.values;
    if (values.planeMethod == OriginBuilder::PlaneMethodUserDefined && !values.userPlane)
        refuse("A user-defined annotation plane needs its placement");
    values.leaders.clear();
    for (const LeaderData* leader : leader_.Leaders()->Items()) values.leaders.push_back(leader->Values());
    nxhost::requireFrameInsideModellingRange(values, part_.PartUnits());
    values.associatedObjects.clear();
    for (tag_t tag : associated_.Nxobjects()->Tags()) {
        const auto* object = nxhost::findTagAs<NXObject>(tag);
        if (object == nullptr) refuse("Associated object " + std::to_string(tag) + " no longer exists");
        values.associatedObjects.push_back(nxhost::annotationReference(*object));
    }
    nxhost::AnnotationRecord record;
    record.kind = kFrameKind;
    record.text = made_.text;
    record.characteristic = characteristic_;
    record.frameStyle = style_;
    record.frame = values;
    try {
        // The frame lies in no model view of its own: the part's PMI views are those PMI was put in.
        Pmi& pmi = nxhost::pmiOf(part_).addPmi("", {{record, {}}});
        return pmi.DisplayInstances().front().get();
    } catch (const std::invalid_argument& e) {
        refuse(std::string("The feature control frame cannot be made: ") + e.what());
    }
}

}  // namespace NXOpen::Annotations
