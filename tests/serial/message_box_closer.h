#pragma once
// Dismisses the first message box this process shows, from its own thread,
// keeping the box's text: a modal box would otherwise block the test.
#include <string>
#include <thread>

class MessageBoxCloser {
 public:
  explicit MessageBoxCloser(unsigned limit_ms = 10000);
  ~MessageBoxCloser();
  MessageBoxCloser(const MessageBoxCloser&) = delete;
  MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

  // The text of the box that was closed; empty when none appeared in time
  // (waits for the closer's thread).
  const std::wstring& Text();

 private:
  void Run(unsigned limit_ms);

  std::wstring text_;
  std::thread thread_;
};
