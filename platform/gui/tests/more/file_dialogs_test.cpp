// Open and save dialogs: the classic filter text, Execute through the
// presenter (a recorder here, Qt's dialog once), and the string list's file
// loading and saving with Windows-1252 names and the file errors.

#include "Classes.h"
#include "FileDialogs.h"
#include "Forms.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Follows a file choice from the filter text to the file on disk. A dialog puts its properties
// into a request, hands that to the installed presenter and takes back name and filter index when
// the answer is true. PresenterScope swaps in a lambda where no window is wanted; the test of the
// standard presenter does without it and lets WhenDialogOpens operate the modal dialog from a
// timer. The string list test works on a temporary folder and needs no dialog.
const AnsiString kEditorFilter = "T-Sprache/S-Spreche|*.t;*.s|T-Sprache|*.t|S-Sprache|*.s|Alle Dateien|*.*";

TEST(FileFilter, NameAndPatternPairs) {
  const std::vector<TFileFilter> editor = {
      {"T-Sprache/S-Spreche", {"*.t", "*.s"}},
      {"T-Sprache", {"*.t"}},
      {"S-Sprache", {"*.s"}},
      {"Alle Dateien", {"*.*"}},
  };
  EXPECT_EQ(ParseFileFilter(kEditorFilter), editor);
  // A name without a pattern gives no filter, whether it stands alone or after complete pairs. A
  // trailing bar adds nothing, and empty patterns between or after semicolons are dropped.
  struct Case {
    AnsiString text;
    std::vector<TFileFilter> filters;
  } cases[] = {
      {"", {}},
      {"Nur ein Name", {}},
      {"Texte|*.txt|Rest", {{"Texte", {"*.txt"}}}},
      {"Texte|*.txt|", {{"Texte", {"*.txt"}}}},
      {"Bilder|*.bvf;;*.bmp;", {{"Bilder", {"*.bvf", "*.bmp"}}}},
      {"Größe|*.ä", {{"Größe", {"*.ä"}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFileFilter(c.text), c.filters) << AnsiToUtf8(c.text);
}

// Installs a presenter for the lifetime of the object.
class PresenterScope {
 public:
  // Installing answers the presenter that was active before. It is kept and put back at the end,
  // so scopes can be nested.
  explicit PresenterScope(FileDialogPresenter p) : old_(SetFileDialogPresenter(std::move(p))) {}
  ~PresenterScope() { SetFileDialogPresenter(std::move(old_)); }

 private:
  FileDialogPresenter old_;
};

TEST(FileDialogs, ExecuteAsksThePresenterAndTakesTheChoice) {
  // asked and choose are declared before the scope, so what the lambda refers to outlives its time
  // as the presenter.
  std::vector<TFileDialogRequest> asked;
  bool choose = true;
  PresenterScope scope([&](TFileDialogRequest& r) {
    // The copy is taken before the request is changed, so it holds what the dialog filled in.
    asked.push_back(r);
    if (!choose) return false;
    r.FileName = "/home/spieler/Übung.t";
    r.FilterIndex = 2;
    return true;
  });

  TOpenDialog open(nullptr);
  open.SetFilter(kEditorFilter);
  open.SetFileName("alt.t");
  open.SetInitialDir("/tmp");
  open.SetTitle("Öffnen");
  ASSERT_TRUE(open.Execute());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Kind, TFileDialogRequest::Open);
  EXPECT_EQ(asked[0].Filters, ParseFileFilter(kEditorFilter));
  // The index counts from 1: an untouched dialog asks with the first filter, and the presenter's 2
  // means "T-Sprache".
  EXPECT_EQ(asked[0].FilterIndex, 1);
  EXPECT_EQ(asked[0].FileName, "alt.t");
  EXPECT_EQ(asked[0].InitialDir, "/tmp");
  EXPECT_EQ(asked[0].Title, "Öffnen");
  EXPECT_EQ(open.FileName(), "/home/spieler/Übung.t");
  EXPECT_EQ(open.FilterIndex(), 2);

  // Cancelling changes nothing.
  TSaveDialog save(nullptr);
  save.SetFileName("bleibt.s");
  choose = false;
  EXPECT_FALSE(save.Execute());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Kind, TFileDialogRequest::Save);
  EXPECT_EQ(save.FileName(), "bleibt.s");
  // The lambda returned before writing to the request, and the dialog keeps its name and index.
  EXPECT_EQ(save.FilterIndex(), 1);
}

TEST(FileDialogs, DefaultExtensionIsAddedOnlyToANameWithoutOne) {
  AnsiString chosen;
  PresenterScope scope([&](TFileDialogRequest& r) {
    r.FileName = chosen;
    return true;
  });
  TSaveDialog save(nullptr);
  // Only a dot in the last part of the path counts as an extension: the one in "ordner.x" does not
  // stop ".s" from being added. An empty default extension adds nothing, not even a dot.
  struct Case {
    AnsiString chosen, defaultExt, result;
  } cases[] = {
      {"/tmp/ausgabe", "s", "/tmp/ausgabe.s"},
      {"/tmp/ausgabe.t", "s", "/tmp/ausgabe.t"},
      {"/tmp/ordner.x/ausgabe", "s", "/tmp/ordner.x/ausgabe.s"},
      {"/tmp/ausgabe", "", "/tmp/ausgabe"},
  };
  for (const Case& c : cases) {
    // The lambda reads this variable at each Execute, so one presenter serves all cases.
    chosen = c.chosen;
    save.SetDefaultExt(c.defaultExt);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), c.result);
  }
}

// Runs `act` on the file dialog once it is open (and gives up after a while,
// so that a dialog that never opens cannot hang the test).
void WhenDialogOpens(const std::function<void(QFileDialog*)>& act, bool* sawQuestion) {
  // Call this before Execute, which blocks until the dialog closes; the timer fires inside the
  // dialog's own event loop. The timer lives on the heap because this function returns long before
  // that, and it deletes itself when it is done.
  auto* poll = new QTimer;
  poll->setInterval(20);
  int tries = 0;
  // act and the counter are copied into the lambda, which is mutable so that the counter can grow.
  // The flag is only pointed to and must live until polling ends.
  QObject::connect(poll, &QTimer::timeout, [poll, act, sawQuestion, tries]() mutable {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *sawQuestion = true;
      box->reject();
      return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      // Polling ends before act runs, so act is called a single time.
      poll->stop();
      poll->deleteLater();
      act(dialog);
      return;
    }
    // 250 tries of 20 ms are about five seconds. After that the open dialogs are rejected, so that
    // a waiting Execute returns false and the test fails instead of hanging.
    if (++tries > 250) {
      poll->stop();
      poll->deleteLater();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
  });
  poll->start();
}

TEST(FileDialogs, TheStandardPresenterShowsQtsDialog) {
  QTemporaryDir dir;
  const QString existing = dir.path() + "/probe.t";
  // The file has to exist, because the open dialog accepts existing files only.
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();

  QStringList filtersShown;
  bool question = false;
  WhenDialogOpens(
      [&](QFileDialog* d) {
        filtersShown = d->nameFilters();
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        // Position 1 in Qt's list, which counts from 0, is the second filter; the dialog object
        // reports it as FilterIndex 2.
        d->selectNameFilter(filtersShown.value(1));
        d->selectFile(existing);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(d)->accept();
      },
      &question);
  TOpenDialog open(nullptr);
  open.SetFilter(kEditorFilter);
  open.SetInitialDir(dir.path().toStdString());
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(filtersShown, QStringList({"T-Sprache/S-Spreche (*.t *.s)", "T-Sprache (*.t)", "S-Sprache (*.s)",
                                       "Alle Dateien (*.*)"}));
  EXPECT_EQ(open.FileName(), existing.toStdString());
  EXPECT_EQ(open.FilterIndex(), 2);

  // Saving over an existing file asks nothing.
  WhenDialogOpens(
      [&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        d->selectFile(existing);
        static_cast<QDialog*>(d)->accept();
      },
      &question);
  TSaveDialog save(nullptr);
  save.SetFileName(existing.toStdString());
  ASSERT_TRUE(save.Execute());
  EXPECT_FALSE(question);
  EXPECT_EQ(save.FileName(), existing.toStdString());

  // Cancelling answers false.
  WhenDialogOpens([](QFileDialog* d) { d->reject(); }, &question);
  EXPECT_FALSE(save.Execute());
}

TEST(StringListFiles, Windows1252NamesAndTheOpenAndCreateErrors) {
  QTemporaryDir dir;
  const AnsiString folder = dir.path().toStdString();
  const AnsiString name = folder + "/Übung Größe.t";
  TStringList lines;
  lines.SetText("#ZUSTANDSDEKLARATION\r\nGrün");
  lines.SaveToFile(name);
  EXPECT_TRUE(QFileInfo(dir.path() + QString::fromUtf8(u8"/Übung Größe.t")).isFile())
      << "the file carries the name the user sees";

  TStringList back;
  back.LoadFromFile(name);
  // Text ends every line with a line break, so the last line comes back with one that SetText was
  // not given.
  EXPECT_EQ(back.Text(), "#ZUSTANDSDEKLARATION\r\nGrün\r\n");

  // start is the beginning the message must have; whatever follows it is not compared. open tells
  // which of the two error types is expected. With an empty name the message has two blanks in a
  // row, because nothing stands between them.
  struct Case {
    std::function<void()> action;
    AnsiString start;
    bool open;
  } cases[] = {
      {[&] { back.LoadFromFile(folder + "/fehlt.t"); }, "Datei " + folder + "/fehlt.t kann nicht geöffnet werden.",
       true},
      {[&] { lines.SaveToFile(""); }, "Datei  kann nicht erstellt werden.", false},
      {[&] { lines.SaveToFile(folder + "/kein Ordner/x.s"); },
       "Datei " + folder + "/kein Ordner/x.s kann nicht erstellt werden.", false},
  };
  for (const Case& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << "no error for " << AnsiToUtf8(c.start);
    } catch (const EFOpenError& e) {
      EXPECT_TRUE(c.open);
      EXPECT_EQ(e.Message().substr(0, c.start.size()), c.start);
    } catch (const EFCreateError& e) {
      EXPECT_FALSE(c.open);
      EXPECT_EQ(e.Message().substr(0, c.start.size()), c.start);
    }
  }
  // back was the target of the failed load in the first case and still holds the text read before.
  EXPECT_EQ(back.Text(), "#ZUSTANDSDEKLARATION\r\nGrün\r\n") << "a failed load leaves the list";
}

}  // namespace
