// Callback objects the dialog system stores: a callable bound to a member function of a command.
#pragma once

namespace NXOpen {

template <typename Signature>
class Callback;

template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    virtual ~Callback() = default;
    virtual R operator()(Args... args) const = 0;
    virtual Callback* Clone() const = 0;
};

template <typename T, typename R>
class Callback0MemberFunction : public Callback<R()> {
public:
    Callback0MemberFunction(T* object, R (T::*function)()) : object_(object), function_(function) {}
    R operator()() const override { return (object_->*function_)(); }
    Callback0MemberFunction* Clone() const override { return new Callback0MemberFunction(*this); }

private:
    T* object_;
    R (T::*function_)();
};

template <typename T, typename R, typename A1>
class Callback1MemberFunction : public Callback<R(A1)> {
public:
    Callback1MemberFunction(T* object, R (T::*function)(A1)) : object_(object), function_(function) {}
    R operator()(A1 a1) const override { return (object_->*function_)(a1); }
    Callback1MemberFunction* Clone() const override { return new Callback1MemberFunction(*this); }

private:
    T* object_;
    R (T::*function_)(A1);
};

template <typename T, typename R, typename A1, typename A2>
class Callback2MemberFunction : public Callback<R(A1, A2)> {
public:
    Callback2MemberFunction(T* object, R (T::*function)(A1, A2)) : object_(object), function_(function) {}
    R operator()(A1 a1, A2 a2) const override { return (object_->*function_)(a1, a2); }
    Callback2MemberFunction* Clone() const override { return new Callback2MemberFunction(*this); }

private:
    T* object_;
    R (T::*function_)(A1, A2);
};

template <typename T, typename R, typename A1, typename A2, typename A3>
class Callback3MemberFunction : public Callback<R(A1, A2, A3)> {
public:
    Callback3MemberFunction(T* object, R (T::*function)(A1, A2, A3)) : object_(object), function_(function) {}
    R operator()(A1 a1, A2 a2, A3 a3) const override { return (object_->*function_)(a1, a2, a3); }
    Callback3MemberFunction* Clone() const override { return new Callback3MemberFunction(*this); }

private:
    T* object_;
    R (T::*function_)(A1, A2, A3);
};

template <typename T, typename R, typename A1, typename A2, typename A3, typename A4>
class Callback4MemberFunction : public Callback<R(A1, A2, A3, A4)> {
public:
    Callback4MemberFunction(T* object, R (T::*function)(A1, A2, A3, A4)) : object_(object), function_(function) {}
    R operator()(A1 a1, A2 a2, A3 a3, A4 a4) const override { return (object_->*function_)(a1, a2, a3, a4); }
    Callback4MemberFunction* Clone() const override { return new Callback4MemberFunction(*this); }

private:
    T* object_;
    R (T::*function_)(A1, A2, A3, A4);
};

template <typename T, typename R>
Callback0MemberFunction<T, R> make_callback(T* object, R (T::*function)()) {
    return Callback0MemberFunction<T, R>(object, function);
}

template <typename T, typename R, typename A1>
Callback1MemberFunction<T, R, A1> make_callback(T* object, R (T::*function)(A1)) {
    return Callback1MemberFunction<T, R, A1>(object, function);
}

template <typename T, typename R, typename A1, typename A2>
Callback2MemberFunction<T, R, A1, A2> make_callback(T* object, R (T::*function)(A1, A2)) {
    return Callback2MemberFunction<T, R, A1, A2>(object, function);
}

template <typename T, typename R, typename A1, typename A2, typename A3>
Callback3MemberFunction<T, R, A1, A2, A3> make_callback(T* object, R (T::*function)(A1, A2, A3)) {
    return Callback3MemberFunction<T, R, A1, A2, A3>(object, function);
}

template <typename T, typename R, typename A1, typename A2, typename A3, typename A4>
Callback4MemberFunction<T, R, A1, A2, A3, A4> make_callback(T* object, R (T::*function)(A1, A2, A3, A4)) {
    return Callback4MemberFunction<T, R, A1, A2, A3, A4>(object, function);
}

}  // namespace NXOpen
