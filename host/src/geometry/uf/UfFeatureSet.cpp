// Feature sets: a named feature that gathers other features of the work part, its members kept by
// their timestamps so the set reads back from the part file.
#include <algorithm>
#include <string>

#include "NXOpen/Features/Feature.hxx"
#include "core/Tags.hxx"
#include "core/TextCheck.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_modl.h"

extern "C" {

// Each argument is checked in turn and the first failure's code is returned, so a null name is
// reported before a bad count; nothing is added to the model until every member has been found.
int UF_MODL_create_set_of_feature(const char* name, const tag_t* features, int number_of_features, int hide_state,
                                  tag_t* feature_set) try {
    if (int status = nxhost::ufEnter("UF_MODL_create_set_of_feature")) return status;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_err_operation_failed;
    if (name == nullptr || nxhost::refuseNonUtf8("UF_MODL_create_set_of_feature", name)) return UF_err_bad_parameter_number_1;
    // A count of zero or less is refused even with a valid array, so an empty set cannot be made.
    if (number_of_features < 1 || features == nullptr) return UF_err_bad_parameter_number_3;
    // Only 0 and 1 are accepted; 1 is stored as the set's hidden flag.
    if (hide_state != 0 && hide_state != 1) return UF_err_bad_parameter_number_4;
    if (feature_set == nullptr) return UF_err_bad_parameter_number_5;
    nxhost::ModelSection& model = nxhost::modelOf(*work);
    nlohmann::json members = nlohmann::json::array();
    for (int i = 0; i < number_of_features; ++i) {
        auto* feature = nxhost::findTagAs<NXOpen::Features::Feature>(features[i]);
        // A member must be a feature of this same work part's model; a non-feature tag or another
        // part's feature fails as parameter 2, and the members gathered so far are dropped.
        if (feature == nullptr || &nxhost::featureRecordOf(*feature).model() != &model) return UF_err_bad_parameter_number_2;
        // Duplicates are kept: a feature given twice appears twice in the members list.
        members.push_back(feature->Timestamp());
    }
    NXOpen::Features::Feature& set =
        model.addFeature("FEATURE_SET", {}, nlohmann::json{{"members", members}, {"hidden", hide_state == 1}});
    set.SetName(name);
    *feature_set = set.Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_create_set_of_feature");
}
}
