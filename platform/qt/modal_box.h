// What the settings dialog and the help and about boxes share: a modal box that centres
// itself on the screen the first time it is shown and keeps its last place
// afterwards, closes through its default OK button on Enter and ignores Esc.
// It builds no contents; each box adds its own, and sets their fonts and
// sizes them to their texts only when it is first shown.
#pragma once

#include <QDialog>
#include <initializer_list>

class QPushButton;

namespace orvanta {

class ModalBox : public QDialog {
  Q_OBJECT
 public:
  explicit ModalBox(QWidget* parent, Qt::WindowFlags flags);

  void setVisible(bool visible) override;

 protected:
  // Whether layOutContents() has run.
  bool contentsLaidOut() const { return contentsLaidOut_; }
  // An OK button, made the box's default button; it takes the standard
  // glyph when the box first opens.
  QPushButton* makeOKButton(int left, int top);
  // Runs each time the box is opened, before it becomes visible; not when
  // the desktop merely gives an open box the focus back.
  virtual void opened() {}
  // Sets the contents' fonts and sizes them to their texts. Runs once, just
  // before the box first shows: the boxes are made at start-up, and loading
  // their fonts and measuring their texts then would delay the main window
  // for boxes the user may never open.
  virtual void layOutContents() {}
  // In a right-to-left layout, puts each widget placed by hand in the given
  // windows or panels as far from their right as it stood from their left
  // (Qt mirrors layouts, not such places); nothing in a left-to-right one.
  // For contents laid out once.
  void mirrorPlaces(std::initializer_list<QWidget*> containers);
  // Whether mirrorPlaces() has mirrored the contents.
  bool placesMirrored() const { return placesMirrored_; }

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* okButton_ = nullptr;
  bool shownBefore_ = false;
  bool contentsLaidOut_ = false;
  bool placesMirrored_ = false;
};

}  // namespace orvanta
