#pragma once
// The toolkit's exceptions. Everything the toolkit raises derives from
// Exception, so one handler at the top of the program can show any of them.
#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Streaming: a component stream or its text form could not be read or written.
class EFilerError : public Exception {
 public:
  using Exception::Exception;
};

// Malformed or unacceptable input: a bad signature, a truncated record, an
// unknown property, a value of the wrong kind, a duplicate name.
class EReadError : public EFilerError {
 public:
  using EFilerError::EFilerError;
};

// A value that the binary format or its text form cannot express.
class EWriteError : public EFilerError {
 public:
  using EFilerError::EFilerError;
};

// A class name that nobody registered. It is a read error too: a form that
// names an unknown class cannot be read.
class EClassNotFound : public EReadError {
 public:
  using EReadError::EReadError;
};

// Ownership and naming of components (invalid or duplicate names).
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Assign between classes that do not know each other.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
