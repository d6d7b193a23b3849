// The Create picture: the checks, the name rules, writing and overwriting an entry, and how
// each failure leaves the window.
#include "host/store/registry_log_checks.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;
using Kind = MemoryRegistryApi::CallKind;

class CreateCommandTest : public test::MainWindowFixture {};

struct NameCase {
  const char* typed;
  const char* entry;
};

TEST_F(CreateCommandTest, CreatesTheEntryUnderTheNormalisedName) {
  const NameCase cases[] = {
      {"notepad2", "notepad2.exe"}, {"notepad2.exe", "notepad2.exe"}, {"my tool", "mytool.exe"},
      {"Tool.EXE", "Tool.exe"},     {"tool.exe.EXE", "tool.exe"},     {"a.e.exexe", "a.exe.exe"},
  };
  Open();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    test::ClearAppPaths();
    // Create reads again only the entry it writes: the list shows the emptied key first.
    ClickPicture("image5");
    Fill(c.typed, "C:\\Tools\\tool.exe", "C:\\Tools");
    ClickPicture("image2");
    EXPECT_EQ(Captions(), (std::vector<std::string>{c.entry}));
    EXPECT_EQ(test::RealValue(c.entry, ""), "C:\\Tools\\tool.exe");
    EXPECT_EQ(test::RealValue(c.entry, "Path"), "C:\\Tools");
    EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Form().lv1().SelectedIndex(), -1);
    EXPECT_EQ(Status(), "New Application Path Successfully Added");
  }
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(CreateCommandTest, OverwritingKeepsTheOldPathWhenTheFolderFieldIsEmpty) {
  test::SeedString("tool.exe", "", "C:\\old\\tool.exe");
  test::SeedString("tool.exe", "Path", "C:\\old");
  test::SeedString("tool.exe", "Other", "kept");
  Open();

  Fill("tool", "C:\\new\\tool.exe", "");
  ClickPicture("image2");
  EXPECT_EQ(test::RealValue("tool.exe", ""), "C:\\new\\tool.exe");
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), "C:\\old");

  Fill("tool", "C:\\newer\\tool.exe", "C:\\newer");
  ClickPicture("image2");
  EXPECT_EQ(test::RealValue("tool.exe", ""), "C:\\newer\\tool.exe");
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), "C:\\newer");
  EXPECT_EQ(test::RealValue("tool.exe", "Other"), "kept");
  EXPECT_EQ(Form().lv1().Rows().at(0).subItems, (std::vector<std::string>{"C:\\newer\\tool.exe", "C:\\newer"}));
}

struct MissingFieldCase {
  const char* name;
  const char* executable;
  const char* message;
};

TEST_F(CreateCommandTest, AnEmptyNameOrExecutableIsAnsweredWithoutTouchingTheRegistry) {
  const MissingFieldCase cases[] = {
      {"", "C:\\x.exe", "Must Enter Application Name !"},
      {"", "", "Must Enter Application Name !"},
      {"tool", "", "Must Select Executable File !"},
  };
  MemoryRegistryApi& memory = UseMemory(std::make_unique<MemoryRegistryApi>());
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  Open();
  for (const MissingFieldCase& c : cases) {
    SCOPED_TRACE(c.message);
    Form().SetStatusText("before");
    Fill(c.name, c.executable, "C:\\dir");
    const std::size_t calls = memory.Calls().size();
    EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter), (std::vector<ShownDialog>{{"Information", c.message}}));
    EXPECT_EQ(memory.Calls().size(), calls);
    EXPECT_EQ(Fields(), (std::vector<std::string>{c.name, c.executable, "C:\\dir"}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.exe"}));
    EXPECT_EQ(Status(), "before");
  }
}

TEST_F(CreateCommandTest, ARowWhoseEntryIsGoneLoadsNoExecutableAndTheListIsReloadedAfterTheMessage) {
  test::SeedString("gone.exe", "", "C:\\gone.exe");
  test::SeedString("kept.exe", "", "C:\\kept.exe");
  Open();
  test::DeleteEntry("gone.exe");
  ClickRow("gone.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"gone.exe", "", ""}));
  EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter),
            (std::vector<ShownDialog>{{"Information", "Must Select Executable File !"}}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"kept.exe"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"gone.exe", "", ""}));
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
  EXPECT_FALSE(test::EntryExists("gone.exe"));
}

const char kIllegalName[] = "Application Name cannot contain \\ / : * ? \" < > | or control characters !";
const char kNameTooLong[] =
    "Application Name is too long: the registry allows at most 255 characters, .exe included !";

struct RefusedNameCase {
  std::string typed;
  const char* message;
  std::string shown = typed;  // the field, normalised
};

TEST_F(CreateCommandTest, ANameNoFileCouldHaveOrTooLongForAKeyIsRefusedBeforeAnythingIsWritten) {
  const RefusedNameCase cases[] = {
      {"\\evil", kIllegalName},   {"..\\evil", kIllegalName}, {"a\\b", kIllegalName},
      {"a/b", kIllegalName},      {"tab\tname", kIllegalName}, {"\\", kIllegalName},
      {"c:tool", kIllegalName},   {"star*", kIllegalName},    {"what?", kIllegalName},
      {"say\"hi\"", kIllegalName}, {"<in", kIllegalName},      {"out>", kIllegalName},
      {"pi|pe", kIllegalName},    {std::string(252, 'n'), kNameTooLong},
      {"my tool?.exe", kIllegalName, "mytool?"},
      {"a b" + std::string(251, 'n'), kNameTooLong, "ab" + std::string(251, 'n')},
      // Nothing is left to name an entry once spaces and ".exe" are gone.
      {"   ", "Must Enter Application Name !", ""}, {".exe", "Must Enter Application Name !", ""},
      {" .EXE", "Must Enter Application Name !", ""},
  };
  MemoryRegistryApi& memory = UseMemory(std::make_unique<MemoryRegistryApi>());
  memory.SeedKey(kHKeyLocalMachine, test::kAppPaths);
  Open();
  for (const RefusedNameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Form().SetStatusText("before");
    Fill(c.typed, "C:\\x.exe", "");
    EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter), (std::vector<ShownDialog>{{"Information", c.message}}));
    // The field shows the name as normalised; nothing is written anywhere.
    EXPECT_EQ(Fields(), (std::vector<std::string>{c.shown, "C:\\x.exe", ""}));
    EXPECT_EQ(Status(), "before");
  }
  test::ExpectWritesWithin(memory, "");
  EXPECT_TRUE(memory.SubKeyNames(kHKeyLocalMachine, test::kAppPaths).empty());
}

TEST_F(CreateCommandTest, NamesThatFilesMayHaveAreCreated) {
  const NameCase cases[] = {{"my..tool", "my..tool.exe"}, {"x.", "x..exe"}, {"a;b,c=d+e(1)", "a;b,c=d+e(1).exe"}};
  Open();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Fill(c.typed, "C:\\Tools\\tool.exe", "C:\\Tools");
    ClickPicture("image2");
    EXPECT_EQ(test::RealValue(c.entry, ""), "C:\\Tools\\tool.exe");
    EXPECT_EQ(Status(), "New Application Path Successfully Added");
  }
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a;b,c=d+e(1).exe", "my..tool.exe", "x..exe"}));
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(CreateCommandTest, WithoutAccessToAppPathsNothingIsWrittenAndTheStatusSaysSo) {
  MemoryRegistryApi& memory = UseMemory(std::make_unique<MemoryRegistryApi>());
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  Open();
  ASSERT_EQ(Captions(), (std::vector<std::string>{"a.exe"}));
  memory.DenyAccess(kHKeyLocalMachine, test::kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);

  Fill("tool", "C:\\tool.exe", "C:\\");
  ClickPicture("image2");
  test::ExpectWritesWithin(memory, "");
  // As on success the list is reloaded (and empty, unreadable now) and the fields are cleared.
  EXPECT_TRUE(Captions().empty());
  EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Status(), "Could not open the App Paths Registry Key: nothing was added");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

struct FailureCase {
  const char* name;
  Kind kind;
  int nth;  // which call of that kind on the entry's key fails
  const char* error;
  bool defaultWritten;
};

// The index in the call log of the nth call of `kind` on `keyPath` that `run` makes.
std::size_t IndexOfCall(const std::vector<MemoryRegistryApi::Call>& calls, Kind kind, const std::string& keyPath,
                        int nth) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == kind && calls[i].keyPath == keyPath && --nth == 0) return i;
  }
  ADD_FAILURE() << "no such call";
  return 0;
}

std::unique_ptr<MemoryRegistryApi> SeededMemory() {
  auto memory = std::make_unique<MemoryRegistryApi>();
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  return memory;
}

TEST_F(CreateCommandTest, AFailedCreateOrWriteStopsWithTheNormalisedNameAndTheListUntouched) {
  const FailureCase cases[] = {
      {"create key", Kind::CreateKey, 1, "Failed to create key notepad2.exe", false},
      {"open of the new key", Kind::CreateKey, 2, "Failed to create key notepad2.exe", false},
      {"default value", Kind::SetValue, 1, "Failed to set data for ''", false},
      // The default value written before it is taken back: nothing is left of the new entry.
      {"Path value", Kind::SetValue, 2, "Failed to set data for 'Path'", false},
  };
  UseMemory(SeededMemory());
  Open();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Where the failing call stands, from a run that fails nowhere.
    MemoryRegistryApi& dryRun = UseMemory(SeededMemory());
    Fill("notepad2.exe", "C:\\n2.exe", "C:\\N2");
    ClickPicture("image2");
    const std::size_t failing = IndexOfCall(dryRun.Calls(), c.kind, test::LoggedEntryPath("notepad2.exe"), c.nth);

    MemoryRegistryApi& memory = UseMemory(SeededMemory());
    Form().LoadValuesAndKeys();
    Form().SetStatusText("before");
    Fill("notepad2.exe", "C:\\n2.exe", "C:\\N2");
    memory.FailCallAt(memory.Calls().size() + failing, reg::kAccessDenied);
    ClickPicture("image2");
    EXPECT_EQ(test::TakeErrorBoxMessages(), (std::vector<std::string>{c.error}));
    EXPECT_EQ(Fields(), (std::vector<std::string>{"notepad2", "C:\\n2.exe", "C:\\N2"}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.exe"}));
    EXPECT_EQ(Status(), "before");
    EXPECT_EQ(memory.FindValue(kHKeyLocalMachine, test::EntryPath("notepad2.exe"), "").has_value(),
              c.defaultWritten);
    EXPECT_EQ(memory.OpenHandleCount(), 0u);
  }
}

TEST_F(CreateCommandTest, AFailedReloadAfterTheWritesLeavesTheNormalisedNameAndEveryField) {
  UseMemory(SeededMemory());
  Open();
  // The reload reads the new entry once the last write is done: its first query after that
  // write (one read per value: its default value) is the only call that fails.
  MemoryRegistryApi& dryRun = UseMemory(SeededMemory());
  Fill("notepad2 .exe", "C:\\n2.exe", "C:\\N2");
  ClickPicture("image2");
  const std::vector<MemoryRegistryApi::Call>& calls = dryRun.Calls();
  std::size_t lastWrite = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (MemoryRegistryApi::IsWrite(calls[i].kind)) lastWrite = i;
  }
  std::size_t reloadQuery = 0;
  for (std::size_t i = lastWrite, queries = 0; i < calls.size() && reloadQuery == 0; ++i) {
    if (calls[i].kind == Kind::QueryValueW && calls[i].keyPath == test::LoggedEntryPath("notepad2.exe") &&
        ++queries == 1) {
      reloadQuery = i;
    }
  }
  ASSERT_NE(reloadQuery, 0u);

  MemoryRegistryApi& memory = UseMemory(SeededMemory());
  Form().LoadValuesAndKeys();
  Form().SetStatusText("before");
  Fill("notepad2 .exe", "C:\\n2.exe", "C:\\N2");
  memory.FailCallAt(memory.Calls().size() + reloadQuery, reg::kAccessDenied);
  ClickPicture("image2");
  EXPECT_EQ(test::TakeErrorBoxMessages(), (std::vector<std::string>{"Failed to get data for ''"}));
  EXPECT_TRUE(memory.FindValue(kHKeyLocalMachine, test::EntryPath("notepad2.exe"), "Path").has_value());
  // The fields are cleared only after a reload that worked, and the name shows as normalised.
  EXPECT_EQ(Fields(), (std::vector<std::string>{"notepad2", "C:\\n2.exe", "C:\\N2"}));
  EXPECT_EQ(Status(), "before");
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
