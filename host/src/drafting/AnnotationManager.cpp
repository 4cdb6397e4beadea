#include "NXOpen/Annotations/AnnotationManager.hxx"

#include "NXOpen/Annotations/AppendedText.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Annotations {

AppendedText* AnnotationManager::NewAppendedText() {
    nxhost::faultPoint("AnnotationManager::NewAppendedText");
    return new AppendedText();
}

}  // namespace NXOpen::Annotations
