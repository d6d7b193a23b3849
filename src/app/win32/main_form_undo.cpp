// Undo of this run's changes: each Create, overwrite and Delete is kept whole, newest last, and
// Ctrl+Z makes the entry what it was before the newest one, then before the one before.
#include <algorithm>
#include <string>

#include "app/win32/main_form.h"
#include "platform/utf16_text.h"
#include "store/change_step.h"
#include "store/entry_change.h"

namespace vantrell {

namespace {

constexpr char kNothingToUndo[] = "No change to undo";

const char* Noun(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Created:
      return "the creation of ";
    case ChangeKind::Overwritten:
      return "the overwrite of ";
    case ChangeKind::Deleted:
      break;
  }
  return "the deletion of ";
}

std::string Why(UndoOutcome outcome) {
  switch (outcome) {
    case UndoOutcome::ChangedSince:
      return "it was changed by another program since";
    case UndoOutcome::ReadOnly:
      return "the App Paths Registry Key is read-only for this user";
    case UndoOutcome::AppPathsUnavailable:
      return "the App Paths Registry Key could not be opened";
    case UndoOutcome::Partial:
      return "the registry refused a change, and part of what was undone could not be put back";
    case UndoOutcome::Refused:
    case UndoOutcome::Undone:
      break;
  }
  return "the registry refused a change, nothing was undone";
}

// "1 of them is", "2 of them are".
std::string OfThem(std::size_t count) { return std::to_string(count) + " of them " + (count == 1 ? "is" : "are"); }

std::string NotHeld(SnapshotResult held) {
  return held == SnapshotResult::TooLarge ? "it was too large to be kept" : "it could not be read whole";
}

}  // namespace

std::string TForm1::KeepForUndo(std::optional<EntryChange> change) {
  if (!change) return "";
  const SnapshotResult held = change->held;
  // Kept also when it cannot be undone, so that Ctrl+Z says so instead of undoing an older change.
  undo_.Push(std::move(*change));
  if (held == SnapshotResult::Taken) return "";
  return held == SnapshotResult::TooLarge ? " (too large to be undone with Ctrl+Z)"
                                          : " (could not be read whole, so Ctrl+Z cannot undo it)";
}

void TForm1::UndoLastChange() {
  if (RefusedWhileLoading()) return;
  ChangeStep* step = undo_.Newest();
  if (!step) {
    SetStatusText(kNothingToUndo);
    return;
  }
  if (step->size() > 1) {
    UndoSeveralChanges(*step);
    return;
  }
  const EntryChange* change = &step->front();
  const AppPathsView where = change->view;
  const std::string what = Noun(change->kind) + Utf8FromUtf16(change->name) + InView(where);
  if (change->held != SnapshotResult::Taken) {
    const std::string why = NotHeld(change->held);
    undo_.DropNewest();
    SetStatusText("Could not undo " + what + ": " + why);
    return;
  }
  const std::string name = Utf8FromUtf16(change->name);
  const UndoOutcome outcome = UndoEntryChange(registry_, *change);
  // A change that is no longer there to undo is dropped; one the registry refused stays, so
  // that Ctrl+Z can try again once the cause is gone.
  if (outcome == UndoOutcome::Undone || outcome == UndoOutcome::ChangedSince || outcome == UndoOutcome::Partial) {
    undo_.DropNewest();
  }
  RereadEntries(where, {name});
  SetStatusText(outcome == UndoOutcome::Undone ? "Undone: " + what : "Could not undo " + what + ": " + Why(outcome));
}

void TForm1::UndoSeveralChanges(ChangeStep& step) {
  const AppPathsView where = step.front().view;
  const std::size_t count = step.size();
  // An import's step may mix kinds and views.
  const auto same = [&](auto EntryChange::*field) {
    return std::all_of(step.begin(), step.end(), [&](const EntryChange& c) { return c.*field == step.front().*field; });
  };
  const std::string what = (same(&EntryChange::kind) ? Noun(step.front().kind) : "the changes to ") +
                           std::to_string(count) + " entries" + (same(&EntryChange::view) ? InView(where) : "");
  // The rows of the entries of the view shown are read again.
  std::vector<std::string> namesShown;
  for (const EntryChange& change : step) {
    if (change.view == view_) namesShown.push_back(Utf8FromUtf16(change.name));
  }
  const UndoOutcome outcome = UndoChangeStep(registry_, step);
  // What is left of the step: the changes that could not be held, and those a failing undo did not reach.
  const std::size_t left = step.size();
  const bool heldLeft = std::any_of(step.begin(), step.end(),
                                    [](const EntryChange& change) { return change.held == SnapshotResult::Taken; });
  // As for one change: a step that can be tried again stays, once the cause is gone.
  const bool retry = heldLeft && (outcome == UndoOutcome::Refused || outcome == UndoOutcome::ReadOnly ||
                                  outcome == UndoOutcome::AppPathsUnavailable);
  if (!retry) undo_.DropNewest();
  if (!namesShown.empty()) RereadEntries(view_, namesShown);
  if (outcome != UndoOutcome::Undone) {
    const std::size_t back = count - left;
    const std::string undone = back == 0 ? "" : " (" + OfThem(back) + " back)";
    std::string why = Why(outcome);
    if (outcome == UndoOutcome::ChangedSince) why = "one of them was changed by another program since";
    // Those undone before the refusal stay undone: "nothing was undone" would not be true.
    if (outcome == UndoOutcome::Refused && back > 0) why = "the registry refused a change part-way";
    SetStatusText("Could not undo " + what + ": " + why + undone);
    return;
  }
  if (left == count) {
    SetStatusText("Could not undo " + what + ": none of them could be kept whole");
    return;
  }
  const std::string notBack = left == 0 ? "" : " (" + OfThem(left) + " not back: too large or unreadable to be kept)";
  SetStatusText("Undone: " + what + notBack);
}

}  // namespace vantrell
