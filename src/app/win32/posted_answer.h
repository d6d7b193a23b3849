#pragma once
// Work done off the window's thread, whose answer the window takes when the message the work
// posts arrives: the window never waits for it. Ending the PostedAnswer first (the window
// superseding the work, or closing) drops the answer, and `drop` releases what it holds on
// whichever side comes last: the window's thread when the answer is in already, else the
// work's own thread once it ends, so that nothing it opened is left open either way.
#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace vantrell {

template <typename Answer>
class PostedAnswer {
 public:
  using Drop = std::function<void(Answer&)>;

  // Starts `work` on a thread of its own, and posts `message` to `window` once its answer is in.
  // `drop` may run on that thread after the window is gone: it must use nothing the window owns.
  PostedAnswer(HWND window, UINT message, std::function<Answer()> work, Drop drop)
      : shared_(std::make_shared<Shared>()) {
    shared_->drop = std::move(drop);
    std::thread([shared = shared_, window, message, work = std::move(work)] {
      Answer answer = work();
      std::unique_lock<std::mutex> lock(shared->mutex);
      if (shared->dropped) {
        lock.unlock();
        shared->drop(answer);
        return;
      }
      shared->answer = std::move(answer);
      lock.unlock();
      PostMessageW(window, message, 0, 0);
    }).detach();
  }

  ~PostedAnswer() {
    std::optional<Answer> left;
    {
      const std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->dropped = true;
      left = std::exchange(shared_->answer, std::nullopt);
    }
    if (left) shared_->drop(*left);
  }

  PostedAnswer(const PostedAnswer&) = delete;
  PostedAnswer& operator=(const PostedAnswer&) = delete;

  // The answer, once in, for the caller to keep: nothing while the work still runs.
  std::optional<Answer> Take() {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return std::exchange(shared_->answer, std::nullopt);
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::optional<Answer> answer;
    bool dropped = false;
    Drop drop;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace vantrell
