/*
 * Owns one UF evaluator, made in the constructor and freed in the destructor. A failed initialize
 * leaves it null, and every kind question then answers false without calling the host.
 */
#include "toolkit/modelling/CurveEvaluator.hpp"

namespace zentrik {

CurveEvaluator::CurveEvaluator(tag_t curve) {
    if (UF_EVAL_initialize(curve, &evaluator_) != 0) evaluator_ = nullptr;
}

CurveEvaluator::~CurveEvaluator() {
    if (evaluator_ != nullptr) UF_EVAL_free(evaluator_);
}

bool CurveEvaluator::asks(int (*question)(UF_EVAL_p_t, logical*)) const {
    if (evaluator_ == nullptr) return false;
    logical answer = FALSE;
    // A failing call and a call that answers no both give false.
    return question(evaluator_, &answer) == 0 && answer != FALSE;
}

}  // namespace zentrik
