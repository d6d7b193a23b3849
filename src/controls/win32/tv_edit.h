#pragma once
// TvEdit: the kit's plain edit, a platform edit whose one addition is its bound label.
#include <memory>

#include "controls/win32/bound_label.h"
#include "ui/win32/edit.h"

namespace vantrell {

class TvEdit : public Edit {
 public:
  explicit TvEdit(Component* owner);
  ~TvEdit() override;

  TvBoundLabel& BoundLabel() { return *boundLabel_; }
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode mode);

  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void VisibleChanged() override;
  void EnabledChanged() override;

 private:
  std::unique_ptr<TvBoundLabel> boundLabel_;
  TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
};

}  // namespace vantrell
