// A UF curve evaluator for one curve or edge, freed however the caller leaves. An object that cannot
// be evaluated gives an evaluator that answers no to every kind.
#pragma once

#include "uf/uf_eval.h"

namespace zentrik {

class CurveEvaluator {
public:
    explicit CurveEvaluator(tag_t curve);
    ~CurveEvaluator();
    CurveEvaluator(const CurveEvaluator&) = delete;
    CurveEvaluator& operator=(const CurveEvaluator&) = delete;

    // Null when the object could not be evaluated.
    UF_EVAL_p_t get() const { return evaluator_; }

    bool isArc() const { return asks(UF_EVAL_is_arc); }
    bool isEllipse() const { return asks(UF_EVAL_is_ellipse); }
    bool isParabola() const { return asks(UF_EVAL_is_parabola); }
    bool isHyperbola() const { return asks(UF_EVAL_is_hyperbola); }

private:
    // True only when the host answers the question and answers yes.
    bool asks(int (*question)(UF_EVAL_p_t, logical*)) const;

    UF_EVAL_p_t evaluator_ = nullptr;
};

}  // namespace zentrik
