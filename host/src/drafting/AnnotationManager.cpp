#include "NXOpen/Annotations/AnnotationManager.hxx"

#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"
#include "NXOpen/Annotations/LeaderBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Annotations {

AppendedText* AnnotationManager::NewAppendedText() {
    nxhost::faultPoint("AnnotationManager::NewAppendedText");
    return new AppendedText();
}

AnnotationManager::~AnnotationManager() = default;

DraftingFeatureControlFrameBuilder* AnnotationManager::CreateDraftingFeatureControlFrameBuilder(Annotation* frame) {
    nxhost::faultPoint("AnnotationManager::CreateDraftingFeatureControlFrameBuilder");
    if (frame != nullptr) throw NXException(1300, "This host makes new drawing frames only");
    return new DraftingFeatureControlFrameBuilder(owner_);
}

LeaderData* AnnotationManager::CreateLeaderData() {
    nxhost::faultPoint("AnnotationManager::CreateLeaderData");
    leaders_.push_back(std::make_unique<LeaderData>());
    return leaders_.back().get();
}

}  // namespace NXOpen::Annotations
