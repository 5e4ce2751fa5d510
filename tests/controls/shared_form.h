#pragma once
// A shown form that lives for a whole test suite: a shown window takes long
// to go under a bare X server, so the cases of a suite make their controls
// anew on the same form.
#include <gtest/gtest.h>

#include "toolkit/win/form.h"

template <int Width, int Height>
class TSharedFormTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    shared_form_ = new TForm();
    shared_form_->SetBounds(100, 100, Width, Height);
    shared_form_->Show();
  }
  static void TearDownTestSuite() {
    delete shared_form_;
    shared_form_ = nullptr;
  }

 protected:
  static inline TForm* shared_form_ = nullptr;
};
