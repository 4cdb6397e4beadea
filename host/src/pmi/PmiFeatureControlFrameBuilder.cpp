#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/Fcf.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "pmi/AnnotationRecord.hxx"
#include "pmi/PmiSection.hxx"

namespace NXOpen::Annotations {

namespace {
constexpr int kAnnotationError = 1300;

[[noreturn]] void refuse(const std::string& why) { throw NXException(kAnnotationError, why); }

// Whether the part holds the annotation among its PMI display instances.
bool holds(BasePart& part, const Annotation* annotation) {
    for (const auto& pmi : nxhost::pmiOf(part).pmis())
        for (const auto& instance : pmi->DisplayInstances())
            if (instance.get() == annotation) return true;
    return false;
}
}  // namespace

PmiFeatureControlFrameBuilder* AnnotationManager::CreatePmiFeatureControlFrameBuilder(Annotation* frame) {
    nxhost::faultPoint("AnnotationManager::CreatePmiFeatureControlFrameBuilder");
    if (frame == nullptr) refuse("A feature control frame builder needs the frame it edits");
    auto* fcf = dynamic_cast<Fcf*>(frame);
    if (fcf == nullptr) refuse("Annotation " + std::to_string(frame->Tag()) + " is not a feature control frame");
    if (!holds(owner_, frame)) refuse("Frame " + std::to_string(frame->Tag()) + " is not a frame of this part");
    return new PmiFeatureControlFrameBuilder(owner_, *fcf);
}

PmiFeatureControlFrameBuilder::PmiFeatureControlFrameBuilder(BasePart& part, Fcf& frame)
    : part_(part),
      frame_(frame),
      characteristic_(static_cast<FcfCharacteristic>(frame.AnnotationData().characteristic)),
      style_(static_cast<FcfFrameStyle>(frame.AnnotationData().frameStyle)) {}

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
    frame_.AnnotationData().characteristic = characteristic_;
    frame_.AnnotationData().frameStyle = style_;
    part_.MarkModified();
    return &frame_;
}

}  // namespace NXOpen::Annotations
