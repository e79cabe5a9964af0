/*
 * Replaces the user interface in tests: the model calls it through its two interfaces, calls are
 * logged in public fields, and replies come from values the test sets beforehand.
 */
#pragma once
// A message sink and a sheet view that answer like an author and note what the model asked.

#include <deque>
#include <string>
#include <vector>

#include "editor/model/message_catalogue.h"
#include "editor/model/sheet_model.h"

namespace mobi::test {

class FakeMessages : public MessageSink {
 public:
  // Takes queued answers in order, one per message, and returns 1 once the queue is empty. A test
  // expecting several questions must queue its answers in that same order.
  int showMessage(const Message& message) override {
    shown.push_back(message);
    if (answers.empty()) return 1;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<Message> shown;
  std::deque<int> answers;
};

class FakeView : public SheetView {
 public:
  void openWindow(int slot, std::string_view title) override {
    opened.push_back(slot);
    titles.emplace_back(title);
  }
  void closeWindow(int slot) override { closed.push_back(slot); }
  void repaint(int slot) override { ++repaints; }
  void toggleHandles(int slot, std::string_view record) override {
    handleCalls.emplace_back(record);
    handleSlots.push_back(slot);
  }
  std::string askSheetSavePath(int slot) override {
    ++sheetDialogs;
    return sheetSavePath;
  }
  std::string askProjectSavePath() override {
    ++projectDialogs;
    return projectSavePath;
  }
  void projectPathChanged(std::string_view path) override { projectTitle = std::string(path); }

  std::vector<int> opened, closed, handleSlots;
  std::vector<std::string> titles, handleCalls;
  int repaints = 0, sheetDialogs = 0, projectDialogs = 0;
  // The save paths start empty, which the model takes as a cancelled dialog.
  std::string sheetSavePath, projectSavePath, projectTitle;
};

// The model receives the sink and the view on construction, so both must be declared before it.
struct ModelFixture {
  FakeMessages messages;
  FakeView view;
  SheetModel model{messages, view};
};

}  // namespace mobi::test
