#pragma once
// The running program's main window as a user meets it: where its controls are, found from
// outside by class and position, and what they show.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/program_process.h"

namespace vantrell::e2e {

enum class Field { Name, Executable, Folder };  // edt1, edt2, edt3 from left to right

// The image buttons, each found by the colour of its artwork.
enum class Picture { Exit, About, ClearFields, DeleteSelected, Create };

class MainWindowView {
 public:
  explicit MainWindowView(const ProgramProcess& program) : program_(program) {}

  const ProgramProcess& Program() const { return program_; }
  HWND Window() const { return program_.MainWindow(); }
  HWND List() const;
  HWND StatusBar() const;
  HWND FieldWindow(Field field) const;
  HWND BrowseButton(Field field) const;
  // The strips: the header (pictures Exit and About), the bottom strip with the fields and the
  // panel of command pictures inside it.
  HWND HeaderStrip() const;
  HWND BottomStrip() const;
  HWND CommandStrip() const;
  // The button naming the computer shown: the leftmost of the title strip's buttons.
  HWND ComputerButton() const;

  std::vector<std::wstring> Rows() const;
  std::wstring Cell(int row, int column) const;
  int SelectedRow() const;
  std::wstring Status() const;
  std::wstring FieldText(Field field) const;

  void ClickRow(int row) const;
  // Moves the pointer to where ClickRow clicks, without a click.
  void PointAtRow(int row) const;
  void ClickField(Field field) const;
  void ClickBrowseButton(Field field) const;
  // The centre of a picture on the screen; nullopt while it is not drawn.
  std::optional<POINT> PictureCentre(Picture picture) const;
  // Every shape drawn in the picture's colour in its strip, left to right: a stale copy left
  // behind by a move shows as one more.
  std::vector<POINT> ShapesLike(Picture picture) const;
  // Clicks the picture (failing the scenario when it is not drawn).
  void ClickPicture(Picture picture) const;

  // Waits until the status bar (the field) shows `text`; on failure the result names the text
  // waited for and the one shown.
  testing::AssertionResult WaitForStatus(const std::wstring& text) const;
  testing::AssertionResult WaitForFieldText(Field field, const std::wstring& text) const;

 private:
  // Where ClickRow and PointAtRow put the pointer: inside the row's first cell, at mid-height.
  POINT RowPoint(int row) const;
  const ProgramProcess& program_;
};

}  // namespace vantrell::e2e
