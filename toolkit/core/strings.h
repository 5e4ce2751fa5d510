#pragma once
// TStrings: a list of text lines, wide from the stream to the window, streamed as the defined property
// "Strings" (a list of strings: Lines.Strings = ('a' 'b')). TStringList is
// the plain implementation; controls implement TStrings over their window.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/events.h"
#include "toolkit/core/persistent.h"

class TStrings : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  virtual int Count() const = 0;
  // Throws Exception for an index out of range.
  virtual std::wstring Get(int index) const = 0;
  virtual void Put(int index, const std::wstring& text);
  virtual void Insert(int index, const std::wstring& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Appends a line and returns its index.
  int Add(const std::wstring& text);
  // The first line equal to text regardless of ASCII case, or -1.
  int IndexOf(std::wstring_view text) const;

  // Every line followed by CR LF.
  virtual std::wstring Text() const;
  // Splits at CR LF, CR or LF; a last line without line break counts.
  virtual void SetText(std::wstring_view text);

  // Groups changes: SetUpdateState(true) on the first BeginUpdate,
  // SetUpdateState(false) on the matching last EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  TStrings() = default;
  virtual void SetUpdateState(bool) {}
  int UpdateCount() const { return updateCount_; }
  void CheckIndex(int index, int limit) const;

 private:
  int updateCount_ = 0;
};

class TStringList : public TStrings {
 public:
  TStringList() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  int Count() const override { return static_cast<int>(lines_.size()); }
  std::wstring Get(int index) const override;
  void Put(int index, const std::wstring& text) override;
  void Insert(int index, const std::wstring& text) override;
  void Delete(int index) override;
  void Clear() override;

  // After every change, unless an update is in progress (then once at its end).
  TNotifyEvent OnChange;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  void Changed();
  std::vector<std::wstring> lines_;
};
