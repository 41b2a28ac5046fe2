/*
 * Keeps a string list and a Qt edit field showing the same text, whichever of them changes. A
 * change to the list runs ShowLines, which refills the field; typing runs TakeTyping, which
 * refills the list. Each sets a flag while it writes, and the other returns at once when it sees
 * that flag, so a change does not circle back. Both end by firing OnChange, after the flag is
 * cleared and the two sides agree.
 */
#include "Memo.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include "Forms.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// The unchecked cast holds because NewMemoWidget creates the memo's widget; it must not be given
// the viewport, which is another kind of widget.
QPlainTextEdit* Edit(QWidget* w) { return static_cast<QPlainTextEdit*>(w); }

// The text lies in the field's viewport, which Qt gives the mouse directly;
// the hint machinery still has to hear of it.
class ViewportHints : public QObject {
 public:
  // The viewport is the parent, so Qt deletes the filter together with it.
  ViewportHints(TControl* memo, QObject* viewport) : QObject(viewport), memo_(memo) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove:
        Application->HintMouseMessage(memo_, FromQPoint(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()));
        break;
      case QEvent::MouseButtonPress: Application->CancelHint(); break;
      case QEvent::Leave: Application->HintMouseMessage(nullptr, TPoint{}); break;
      default: break;
    }
    // The filter only watches; returning true would keep the mouse from the field.
    return false;
  }

 private:
  TControl* memo_;
};

QWidget* NewMemoWidget(TControl* control) {
  EnsureQtApplication();
  return new BridgeWidget<QPlainTextEdit>(control);
}

}  // namespace

TMemo::TMemo(TComponent* Owner) : TWinControl(Owner, NewMemoWidget(this)) {
  clickEvents_ = false;
  QPlainTextEdit* edit = Edit(WidgetOf(this));
  edit->viewport()->setMouseTracking(true);
  edit->viewport()->installEventFilter(new ViewportHints(this, edit->viewport()));
  edit->setTabChangesFocus(true);
  edit->setUndoRedoEnabled(true);
  lines_.OnChange = [this] { ShowLines(); };
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { TakeTyping(); });
  SetParentColor(false);
  SetColor(clWindow);
  ShowColor();
  SetTabStop(true);
  SetScrollBars(ssNone);
  SetBorderStyle(bsSingle);
  SetWordWrap(true);
  SetBounds(0, 0, 185, 89);
}

// Cuts the list's link to this object, so nothing the list does while being torn down can call
// ShowLines.
TMemo::~TMemo() { lines_.OnChange = nullptr; }

AnsiString TMemo::GetText() const {
  // The field's text: the lines with breaks between them, not after the last.
  AnsiString text;
  // The lines "a" and "b" give "a\r\nb"; an empty list gives an empty text.
  for (int i = 0; i < lines_.Count(); ++i) text += (i ? "\r\n" : "") + lines_[i];
  return text;
}

void TMemo::SetText(const AnsiString& text) { lines_.SetText(text); }

void TMemo::ShowLines() {
  // Refilling the field during typing would also send the cursor to the start and drop the undo
  // history.
  if (taking_) return;
  AnsiString text;
  for (int i = 0; i < lines_.Count(); ++i) text += (i ? "\n" : "") + lines_[i];
  showing_ = true;
  Edit(WidgetOf(this))->setPlainText(ToQString(text));
  showing_ = false;
  FireEvent(OnChange, this);
}

void TMemo::TakeTyping() {
  if (showing_) return;
  taking_ = true;
  lines_.SetText(FromQString(Edit(WidgetOf(this))->toPlainText()));
  taking_ = false;
  SafeCall(this, [this] { FireEvent(OnChange, this); });
}

void TMemo::ColorChanged() {
  TWinControl::ColorChanged();
  ShowColor();
}

void TMemo::ShowColor() {
  // The field's own colour, not the one its parent window passes down.
  QPalette pal = WidgetOf(this)->palette();
  pal.setColor(QPalette::Base, ToQColor(Color()));
  WidgetOf(this)->setPalette(pal);
}

void TMemo::SetReadOnly(bool value) {
  readOnly_ = value;
  Edit(WidgetOf(this))->setReadOnly(value);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  scrollBars_ = value;
  QPlainTextEdit* edit = Edit(WidgetOf(this));
  const bool v = value == ssVertical || value == ssBoth, h = value == ssHorizontal || value == ssBoth;
  // No bar appears only when needed, so the room for text does not change as the text grows.
  edit->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  QPlainTextEdit* edit = Edit(WidgetOf(this));
  edit->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  edit->setFrameShadow(QFrame::Sunken);
}

void TMemo::SetWordWrap(bool value) {
  wordWrap_ = value;
  Edit(WidgetOf(this))->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
