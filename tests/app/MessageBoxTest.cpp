/*
 * Checks ShowMessageBox and ApplicationTitle. ShowMessageBox must raise a message box with the
 * given caption and one button labelled with the given text. Its text must be kept literally as
 * plain text, and Ctrl+C must copy both caption and text. ApplicationTitle must reduce a program
 * path to its file name without the last extension.
 */
#include <gtest/gtest.h>

#include <string>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

#include "MessageBox.h"
#include "QtTestSupport.h"

namespace kzx {
namespace {

TEST(MessageBox, OneOkButtonUnderTheCaptionAndPlainTextThatCanBeCopied) {
  QString caption;
  QString text;
  int buttons = 0;
  QString buttonText;
  Qt::TextFormat format = Qt::AutoText;
  QString copied;
  // The handler is registered before ShowMessageBox because that call blocks in the box's modal
  // loop. The helper's timer fires inside that loop, reads the box and presses Return to end it.
  test::HandleNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    format = box->textFormat();
    buttons = static_cast<int>(box->buttons().size());
    buttonText = box->buttons().front()->text();
    // Shortcuts work in the active window only.
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  // The text carries markup and an ampersand, so with the plain text format they must come back
  // exactly as passed rather than rendered.
  ShowMessageBox("kelvarion-zx", "Не удалось открыть отчет: <b>a&b</b>.pdf", "OK");
  EXPECT_EQ(caption, QString("kelvarion-zx"));
  EXPECT_EQ(text, QString::fromUtf8("Не удалось открыть отчет: <b>a&b</b>.pdf"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(buttonText, QString("OK"));
  // Only containment is checked: the clipboard must hold the caption line and the text line, each
  // ending in a newline, whatever else it holds.
  EXPECT_TRUE(copied.contains(QString::fromUtf8("kelvarion-zx\n")));
  EXPECT_TRUE(copied.contains(QString::fromUtf8("Не удалось открыть отчет: <b>a&b</b>.pdf\n")));
}

TEST(MessageBox, ApplicationTitleIsTheProgramFileNameWithoutExtension) {
  struct Case {
    const char* path;
    const char* title;
  };
  // Only the last extension is cut, so a name with two dots keeps its first dot. A bare name stays
  // as is, letter case is kept, and an empty path gives an empty title.
  for (const Case& c : {Case{"/usr/bin/kelvarion-zx", "kelvarion-zx"}, Case{"kelvarion-zx", "kelvarion-zx"},
                        Case{"./build/Kelvarion-ZX.exe", "Kelvarion-ZX"}, Case{"/opt/kzx/kelvarion.v1.bin", "kelvarion.v1"},
                        Case{"", ""}}) {
    EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
  }
}

}  // namespace
}  // namespace kzx
