// The lines the details dialog lists an entry in.
#include <gtest/gtest.h>

#include "platform/registry_api.h"
#include "store/entry_details_text.h"

namespace vantrell {
namespace {

TEST(EntryDetailsText, ListsEachValueThenEachSubkeyIndentedByLevel) {
  KeySnapshot entry{u"tool.exe",
                    {{u"", reg::kTypeSz, {'C', 0, ':', 0, 0, 0}}, {u"UseUrl", reg::kTypeDword, {1, 0, 0, 0}}},
                    {{u"Shell", {}, {{u"open", {}, {}}, {u"edit", {}, {}}}}, {u"Empty", {}, {}}}};
  EXPECT_EQ(EntryDetailsText(entry),
            "Values:\r\n"
            "    (Default) (REG_SZ): C:\r\n"
            "    UseUrl (REG_DWORD): 1 (0x00000001)\r\n"
            "Subkeys:\r\n"
            "    Shell\r\n"
            "        open\r\n"
            "        edit\r\n"
            "    Empty\r\n");
}

TEST(EntryDetailsText, SaysWhenThereIsNone) {
  EXPECT_EQ(EntryDetailsText(KeySnapshot{u"bare.exe", {}, {}}), "Values:\r\n    (none)\r\nSubkeys:\r\n    (none)\r\n");
}

}  // namespace
}  // namespace vantrell
