#pragma once
// Event properties. An event holds its handler and, when the handler came
// from a form resource, the name of the published method it was bound to, so
// that the form can be written back with the same name.
#include <functional>
#include <string>
#include <utility>

class TObject;

template <typename Signature>
class TEvent;

template <typename R, typename... Args>
class TEvent<R(Args...)> {
 public:
  using Signature = R(Args...);
  using Handler = std::function<R(Args...)>;

  TEvent() = default;
  // A handler assigned from code; it has no method name and is not streamed.
  template <typename F>
    requires std::is_constructible_v<Handler, F> && (!std::is_same_v<std::decay_t<F>, TEvent>)
  TEvent(F&& handler) : handler_(std::forward<F>(handler)) {}  // NOLINT: implicit on purpose

  // A handler bound to the published method `methodName`.
  void Bind(std::string methodName, Handler handler) {
    handler_ = std::move(handler);
    methodName_ = std::move(methodName);
  }
  void Clear() {
    handler_ = nullptr;
    methodName_.clear();
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  const std::string& MethodName() const { return methodName_; }

  // Calls the handler when there is one.
  R operator()(Args... args) const {
    if (!handler_) return R();
    return handler_(std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
  std::string methodName_;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
