/*
 * Drives TSaveDialog through the modal file dialog it shows. The tests check the name it returns
 * and when the default extension is added, that cancelling keeps the preset name, that its filter
 * matches files of either letter case, and that its title and buttons follow the installed toolkit
 * translation. Each test runs with a fresh temporary folder as the current directory, against
 * which a bare chosen name is resolved. Run registers a handler through HandleNextModal before
 * calling Execute, because Execute blocks in the dialog's modal loop until the handler accepts or
 * rejects it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "QtTestSupport.h"
#include "SaveDialog.h"
#include "ToolkitTranslation.h"

namespace kzx {
namespace {

class SaveDialogTest : public testing::Test {
 protected:
  // The current directory is switched so that a bare name comes back as a path inside the
  // temporary folder. TearDown restores the previous directory for later tests.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    // The default extension is lowercase while the filter pattern is uppercase. The tests rely on
    // both: a missing extension gets "pdf", and files of either case still match.
    dialog_.SetDefaultExt("pdf");
    dialog_.SetFilter("Adobe PDF (*.PDF)", "*.PDF");
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  // The absolute path the dialog is expected to return for a name typed in the temporary folder.
  std::string InFolder(const char* name) const { return QDir(folder_.path()).filePath(name).toStdString(); }

  // Runs the dialog; `drive` acts on it as the user would.
  bool Run(const std::function<void(QFileDialog&)>& drive) {
    test::HandleNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      drive(*dialog);
    });
    // Execute reports true only when the handler accepted the dialog, as the accept and reject
    // tests below check.
    return dialog_.Execute();
  }

  QTemporaryDir folder_;
  QString previous_;
  TSaveDialog dialog_;
};

void TypeNameAndAccept(QFileDialog& dialog, const QString& name) {
  // The name field is found by its object name; a missing field fails the handler without
  // accepting.
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->setText(name);
  static_cast<QDialog&>(dialog).accept();
}

TEST_F(SaveDialogTest, PresetNameGetsTheDefaultExtensionInTheCurrentFolder) {
  // Before the dialog runs, the preset name is returned exactly as set: no folder and no extension
  // yet.
  dialog_.SetFileName("ab12cd-07");
  EXPECT_EQ(dialog_.FileName(), "ab12cd-07");
  QString shownName;
  QStringList filters;
  EXPECT_TRUE(Run([&](QFileDialog& dialog) {
    shownName = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    // Collects every entry of the type list, so an extra filter would make the comparison below
    // fail.
    for (int i = 0; i < types->count(); ++i) filters << types->itemText(i);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    static_cast<QDialog&>(dialog).accept();
  }));
  EXPECT_EQ(shownName, QString("ab12cd-07"));
  EXPECT_EQ(filters, QStringList{"Adobe PDF (*.PDF)"});
  // "ab12cd-07" has no extension, so the default one is appended and the name resolved in the
  // current folder, giving InFolder("ab12cd-07.pdf").
  EXPECT_EQ(dialog_.FileName(), InFolder("ab12cd-07.pdf"));
}

TEST_F(SaveDialogTest, ChosenNameWithAnExtensionKeepsIt) {
  // "Run.PDF" already has an extension, so nothing is appended and its uppercase letters are kept.
  EXPECT_TRUE(Run([](QFileDialog& dialog) { TypeNameAndAccept(dialog, "Run.PDF"); }));
  EXPECT_EQ(dialog_.FileName(), InFolder("Run.PDF"));
}

TEST_F(SaveDialogTest, CancellingKeepsThePresetName) {
  dialog_.SetFileName("ab12cd-07");
  // On rejection Execute gives false and FileName stays as preset, with neither folder nor
  // extension added.
  EXPECT_FALSE(Run([](QFileDialog& dialog) { dialog.reject(); }));
  EXPECT_EQ(dialog_.FileName(), "ab12cd-07");
}

TEST_F(SaveDialogTest, FilterListsPdfFilesWhateverTheirLetterCase) {
  // Three empty files are created: two PDF names in different cases and one text file that the
  // filter must exclude.
  for (const char* name : {"lower.pdf", "upper.PDF", "notes.txt"}) {
    QFile file(QDir(folder_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  std::set<std::string> listed;
  EXPECT_FALSE(Run([&](QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(folder_.path());
    // The file system model fills its rows asynchronously, so the loop runs until at least two
    // rows appear or ten seconds pass.
    EXPECT_TRUE(test::RunLoopUntil([&] { return model->rowCount(root) >= 2; }));
    for (int row = 0; row < model->rowCount(root); ++row) {
      const QModelIndex entry = model->index(row, 0, root);
      // Entries are counted by their enabled flag rather than by being rows, so a name the filter
      // rejects is not listed even if the model keeps it.
      if (model->flags(entry).testFlag(Qt::ItemIsEnabled)) listed.insert(model->fileName(entry).toStdString());
    }
    dialog.reject();
  }));
  EXPECT_EQ(listed, (std::set<std::string>{"lower.pdf", "upper.PDF"}));
}

// The dialog's title and buttons are the toolkit's own words, in the language
// of the translation installed; without one (an unknown locale, or once the
// translation is gone) they are English.
TEST_F(SaveDialogTest, TitleAndButtonsFollowTheToolkitTranslation) {
  struct Case {
    const char* locale;
    std::optional<bool> installed;  // English may come without a catalogue
    QString title;
    std::set<QString> buttons;
  };
  const Case cases[] = {
      {"ru_RU", true, "Сохранить как", {"Сохранить", "Отмена"}},
      {"xx_XX", false, "Save As", {"Save", "Cancel"}},
      {"en_US", std::nullopt, "Save As", {"Save", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The translation lives for one pass of the loop, so each case starts without the previous
    // case's translation.
    const TToolkitTranslation translation(c.locale);
    // For en_US whether a catalogue was installed is left unchecked, since either way the texts
    // are English.
    if (c.installed) {
      EXPECT_EQ(translation.Installed(), *c.installed);
    }
    QString title;
    std::set<QString> buttons;
    EXPECT_FALSE(Run([&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      for (QPushButton* button : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
        // Hidden buttons are skipped and the ampersands of mnemonics removed, so only the visible
        // labels are compared.
        if (button->isVisible()) buttons.insert(button->text().remove(u'&'));
      }
      dialog.reject();
    }));
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(buttons, c.buttons);
  }
}

}  // namespace
}  // namespace kzx
