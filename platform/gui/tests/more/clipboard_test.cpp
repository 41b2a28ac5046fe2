// The clipboard's plain text: Windows-1252 bytes on our side, Unicode on the
// window system's, and every byte survives the trip.

#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Sends text through Clipboard() and reads it back, or crosses over to Qt's own clipboard to see
// or supply what another program would. The tests share the application's one clipboard, so each
// puts its own content there before checking it.
TEST(ClipboardText, EveryByteRoundTrips) {
  AnsiString all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  Clipboard()->SetAsText(all);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), all);

  AnsiString high;
  for (int b = 128; b < 256; ++b) high += static_cast<char>(b);
  Clipboard()->SetAsText(high);
  const AnsiString back = Clipboard()->AsText();
  // Has to stop the test on a wrong length, because the loop below indexes back from 0 to 127.
  ASSERT_EQ(back.size(), 128u);
  for (int b = 128; b < 256; ++b) EXPECT_EQ(static_cast<unsigned char>(back[b - 128]), b) << "byte " << b;
}

TEST(ClipboardText, OtherProgramsSeeUnicode) {
  Clipboard()->SetAsText("Münze 5 € \x80\r\nZeile");
  // Both the written euro sign and the byte 0x80 arrive as the Unicode euro sign.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(u8"Münze 5 € €\r\nZeile"));

  QGuiApplication::clipboard()->setText(QString::fromUtf8(u8"Grüße ✓"));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "Grüße ?") << "a character Windows-1252 lacks becomes '?'";
}

TEST(ClipboardText, EmptyTextIsTextAndClearingLeavesNone) {
  Clipboard()->SetAsText("");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "");

  // The length is given because a plain C string would end at the first zero: 3 + 1 + 4 + 1 = 9
  // bytes.
  const AnsiString withZero("vor\0nach\0", 9);
  Clipboard()->SetAsText(withZero);
  EXPECT_EQ(Clipboard()->AsText(), withZero) << "zero bytes are text like any other";

  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->AsText(), "");
  EXPECT_FALSE(Clipboard()->HasFormat(2));
}

}  // namespace
