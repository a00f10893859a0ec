// The save dialog where the toolkit hands it to the desktop: under Qt's gtk3
// platform theme on an X display the user sees GTK's file chooser. The test
// looks at that dialog through GTK itself (the functions are taken from the
// GTK library the theme loaded) and answers it as a user would.
// Run by run-native-dialog-test.sh, which starts the display.

#include <dlfcn.h>
#include <glib-object.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "SaveDialog.h"

namespace kzx {
namespace {

// The GTK calls the test makes. Widgets, windows and models are handed
// around as plain pointers: the test only passes them back to GTK.
struct Gtk {
  using ListToplevels = GList* (*)();
  using GetMapped = gboolean (*)(gpointer widget);
  using GetTitle = const char* (*)(gpointer window);
  using GetText = char* (*)(gpointer chooser);
  using SetText = void (*)(gpointer chooser, const char* text);
  using GetFilter = gpointer (*)(gpointer chooser);
  using FilterName = const char* (*)(gpointer filter);
  using Forall = void (*)(gpointer container, void (*callback)(gpointer widget, gpointer data), gpointer data);
  using GetModel = gpointer (*)(gpointer treeView);
  using NColumns = gint (*)(gpointer model);
  using ColumnType = GType (*)(gpointer model, gint column);
  using Foreach = void (*)(gpointer model, gboolean (*visit)(gpointer model, gpointer path, gpointer iter, gpointer data),
                           gpointer data);
  using GetValue = void (*)(gpointer model, gpointer iter, gint column, GValue* value);
  using WindowAction = gboolean (*)(gpointer window);
  using WindowClose = void (*)(gpointer window);

  // The library that the theme loaded (privately, so its names are not in
  // the program's global scope); null when no theme loaded it.
  void* library = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);

  template <typename Function>
  Function Find(const char* name) const {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
  }

  ListToplevels listToplevels = Find<ListToplevels>("gtk_window_list_toplevels");
  GetMapped getMapped = Find<GetMapped>("gtk_widget_get_mapped");
  GetTitle getTitle = Find<GetTitle>("gtk_window_get_title");
  GetText currentName = Find<GetText>("gtk_file_chooser_get_current_name");
  SetText setCurrentName = Find<SetText>("gtk_file_chooser_set_current_name");
  GetFilter getFilter = Find<GetFilter>("gtk_file_chooser_get_filter");
  FilterName filterName = Find<FilterName>("gtk_file_filter_get_name");
  Forall forall = Find<Forall>("gtk_container_forall");
  GetModel getModel = Find<GetModel>("gtk_tree_view_get_model");
  NColumns nColumns = Find<NColumns>("gtk_tree_model_get_n_columns");
  ColumnType columnType = Find<ColumnType>("gtk_tree_model_get_column_type");
  Foreach forEachRow = Find<Foreach>("gtk_tree_model_foreach");
  GetValue getValue = Find<GetValue>("gtk_tree_model_get_value");
  WindowAction activateDefault = Find<WindowAction>("gtk_window_activate_default");
  WindowClose close = Find<WindowClose>("gtk_window_close");

  Gtk() = default;
  Gtk(const Gtk&) = delete;
  Gtk& operator=(const Gtk&) = delete;
  ~Gtk() {
    if (library) dlclose(library);
  }

  bool Loaded() const {
    return listToplevels && getMapped && getTitle && currentName && setCurrentName && getFilter &&
           filterName && forall && getModel && nColumns && columnType && forEachRow && getValue && activateDefault &&
           close;
  }
};

bool IsA(gpointer object, const char* typeName) {
  const GType type = g_type_from_name(typeName);
  return type != 0 && g_type_check_instance_is_a(static_cast<GTypeInstance*>(object), type);
}

// What the dialog lists: every text of every row of the tree views inside it
// (the file list shows the names; GTK leaves out the rows its filter rejects).
struct Listing {
  const Gtk* gtk;
  std::set<std::string> texts;
};

gboolean CollectRow(gpointer model, gpointer /*path*/, gpointer iter, gpointer data) {
  auto* listing = static_cast<Listing*>(data);
  for (gint column = 0; column < listing->gtk->nColumns(model); ++column) {
    if (listing->gtk->columnType(model, column) != G_TYPE_STRING) continue;
    GValue value = G_VALUE_INIT;
    listing->gtk->getValue(model, iter, column, &value);
    if (const char* text = g_value_get_string(&value)) listing->texts.insert(text);
    g_value_unset(&value);
  }
  return FALSE;
}

void CollectWidget(gpointer widget, gpointer data) {
  auto* listing = static_cast<Listing*>(data);
  if (IsA(widget, "GtkTreeView")) {
    if (gpointer model = listing->gtk->getModel(widget)) listing->gtk->forEachRow(model, CollectRow, listing);
  }
  if (IsA(widget, "GtkContainer")) listing->gtk->forall(widget, CollectWidget, listing);
}

std::string TakeString(char* text) {
  const std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

class NativeSaveDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gtk_.Loaded()) << "GTK is not loaded: is QT_QPA_PLATFORMTHEME=gtk3 and qt6-gtk-platformtheme there?";
    ASSERT_TRUE(folder_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    dialog_.SetDefaultExt("pdf");
    dialog_.SetFilter("Adobe PDF (*.PDF)", "*.PDF");
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  std::string InFolder(const char* name) const { return QDir(folder_.path()).filePath(name).toStdString(); }

  // Runs the dialog; once GTK's file chooser is on the screen, `drive` acts
  // on it as the user would. Fails the test if no such dialog shows up.
  bool Run(const std::function<void(gpointer)>& drive) {
    bool seen = false;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (++ticks > 1000) {  // 10 s
        poll.stop();
        ADD_FAILURE() << "no GTK file chooser on the screen";
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (auto* fileDialog = qobject_cast<QFileDialog*>(window)) fileDialog->reject();
        }
        return;
      }
      GList* toplevels = gtk_.listToplevels();
      gpointer chooser = nullptr;
      for (GList* item = toplevels; item; item = item->next) {
        if (IsA(item->data, "GtkFileChooser") && gtk_.getMapped(item->data)) chooser = item->data;
      }
      g_list_free(toplevels);
      if (!chooser) return;
      poll.stop();
      seen = true;
      drive(chooser);
    });
    poll.start(10);
    const bool accepted = dialog_.Execute();
    EXPECT_TRUE(seen);
    return accepted;
  }

  // The texts the dialog lists once it shows every name of `expected`, or
  // after 10 s: GTK reads the folder in the background.
  std::set<std::string> ListedOnceShown(gpointer chooser, const std::set<std::string>& expected) {
    Listing listing{&gtk_, {}};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
      listing.texts.clear();
      CollectWidget(chooser, &listing);
      bool all = true;
      for (const std::string& name : expected) all = all && listing.texts.count(name) > 0;
      if (all) break;
      QEventLoop wait;
      QTimer::singleShot(20, &wait, &QEventLoop::quit);
      wait.exec();
    }
    return listing.texts;
  }

  Gtk gtk_;
  QTemporaryDir folder_;
  QString previous_;
  TSaveDialog dialog_;
};

TEST_F(NativeSaveDialogTest, ShowsThePresetNameInTheCurrentFolderAndAddsTheExtension) {
  dialog_.SetFileName("ab12cd-07");
  std::string title, name, filter;
  EXPECT_TRUE(Run([&](gpointer chooser) {
    title = gtk_.getTitle(chooser) ? gtk_.getTitle(chooser) : "";
    name = TakeString(gtk_.currentName(chooser));
    filter = gtk_.getFilter(chooser) ? gtk_.filterName(gtk_.getFilter(chooser)) : "";
    gtk_.activateDefault(chooser);
  }));
  EXPECT_EQ(title, "Save As");
  EXPECT_EQ(name, "ab12cd-07");
  EXPECT_EQ(filter.rfind("Adobe PDF", 0), 0u) << filter;
  EXPECT_EQ(dialog_.FileName(), InFolder("ab12cd-07.pdf"));
}

TEST_F(NativeSaveDialogTest, ChosenNameWithAnExtensionKeepsIt) {
  dialog_.SetFileName("ab12cd-07");
  EXPECT_TRUE(Run([&](gpointer chooser) {
    gtk_.setCurrentName(chooser, "Run.PDF");
    gtk_.activateDefault(chooser);
  }));
  EXPECT_EQ(dialog_.FileName(), InFolder("Run.PDF"));
}

TEST_F(NativeSaveDialogTest, ClosingTheDialogCancelsAndKeepsThePresetName) {
  dialog_.SetFileName("ab12cd-07");
  EXPECT_FALSE(Run([&](gpointer chooser) { gtk_.close(chooser); }));
  EXPECT_EQ(dialog_.FileName(), "ab12cd-07");
}

TEST_F(NativeSaveDialogTest, FilterListsPdfFilesWhateverTheirLetterCase) {
  for (const char* name : {"lower.pdf", "upper.PDF", "Mixed.Pdf", "notes.txt", "pdf"}) {
    QFile file(QDir(folder_.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  std::set<std::string> listed;
  EXPECT_FALSE(Run([&](gpointer chooser) {
    listed = ListedOnceShown(chooser, {"lower.pdf", "upper.PDF", "Mixed.Pdf"});
    gtk_.close(chooser);
  }));
  for (const char* name : {"lower.pdf", "upper.PDF", "Mixed.Pdf"}) EXPECT_EQ(listed.count(name), 1u) << name;
  for (const char* name : {"notes.txt", "pdf"}) EXPECT_EQ(listed.count(name), 0u) << name;
}

}  // namespace
}  // namespace kzx

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
