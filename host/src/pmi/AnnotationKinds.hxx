// The annotation classes the host makes for PMI display instances, by their class names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/Annotations/Annotation.hxx"
#include "pmi/AnnotationRecord.hxx"

namespace nxhost {

const std::vector<std::string>& annotationKindNames();
bool isAnnotationKind(const std::string& kind);
// A display instance of the part's PMI. A dimension keeps its values as every dimension does (its
// dimension record); the other kinds keep them in their annotation record. Throws
// std::invalid_argument for a kind the host does not make.
std::unique_ptr<NXOpen::Annotations::Annotation> makeAnnotation(NXOpen::BasePart& owner, const AnnotationRecord& record);
// What a display instance holds, as its annotation record: for a dimension, read back from its
// dimension record.
AnnotationRecord annotationRecordOf(const NXOpen::Annotations::Annotation& annotation);

}  // namespace nxhost
