#pragma once
// The seam every modal dialog of the platform layer shares: tests (and any
// host without a user) install a function that answers in place of the
// dialog, so no modal loop runs. With none installed the real dialog shows.
// For the user-interface thread only, like the dialogs themselves.

#include <functional>
#include <utility>

namespace fw {

template <typename Signature>
class Answerer {
 public:
  using Function = std::function<Signature>;

  // Whether a function answers in place of the dialog.
  explicit operator bool() const { return static_cast<bool>(answer_); }
  template <typename... Args>
  decltype(auto) operator()(Args&&... args) const {
    return answer_(std::forward<Args>(args)...);
  }
  // Installs a function (empty brings back the dialog); returns the one
  // that was in place, for the caller to put back.
  Function Replace(Function answer) {
    Function previous = std::move(answer_);
    answer_ = std::move(answer);
    return previous;
  }

 private:
  Function answer_;
};

}  // namespace fw
