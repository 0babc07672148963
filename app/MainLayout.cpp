/*
 * Works out the main window's geometry from plain rectangles. ArrangeMainGeometry takes the form
 * size and the left edges and heights already in G, then writes back sizes and tops for the note,
 * the tests group and list, the four charts and their result labels. PlaceWindow fits a window's
 * client area and frame into a screen area and centres them there.
 */
#include "MainLayout.h"

void ArrangeMainGeometry(TMainGeometry& G)
{
  const int formW = G.Form.width();
  const int formH = G.Form.height();

  G.Note.setWidth(formW - 3 * G.Note.left());

  // The group's bottom sits five margins plus the status line above the form's bottom: with form
  // height 765, group height 150, left 8 and status 24, its top is 765 − 150 − 40 − 24 = 551.
  G.Tests.moveTop(formH - G.Tests.height() - 5 * G.Tests.left() - G.StatusHeight);
  G.Tests.setWidth(formW - 3 * G.Tests.left());
  G.TestList.setWidth(G.Tests.width() - 2 * G.TestList.left());

  G.Note.moveTop(G.Tests.top() - G.Note.height() - 2 * G.Note.left());
  const int bottom = G.NoteVisible ? G.Note.top() : G.Tests.top();

  QRect& c1 = G.Charts[0];
  QRect& c2 = G.Charts[1];
  QRect& c3 = G.Charts[2];
  QRect& c4 = G.Charts[3];
  c1.setWidth(formW / 2 - 2 * c1.left());
  c4.setWidth(formW / 2 - 2 * c4.left());
  c2.setWidth(c1.width());
  c3.setWidth(c1.width());

  c2.moveLeft(c1.width() + 2 * c1.left());
  c3.moveLeft(c2.left());

  // The two chart rows split the space from the first chart's top down to the note (or the tests),
  // less two margins between them.
  const int height = (bottom - c1.top() - 2 * c1.left()) / 2;
  for (QRect* c : {&c1, &c2, &c3, &c4})
    c->setHeight(height);

  c3.moveTop(c1.top() + c1.height() + c1.left());
  c4.moveTop(c3.top());

  for (int n = 0; n < 4; ++n) {
    QRect& label = G.Results[n];
    label.moveLeft(G.Charts[n].width() - label.width() - G.Margin);
    label.moveTop(G.Charts[n].height() - label.height() - G.Margin);
  }
}

TWindowPlace PlaceWindow(const QRect& Available, QSize Designed, QSize Minimum, QSize Frame)
{
  const QSize client = Designed.boundedTo(Available.size() - Frame).expandedTo(Minimum);
  const QSize outer = client + Frame;
  // qMax stops a frame larger than the area from getting a negative offset, which keeps it at the
  // area's top left.
  const int left = Available.left() + qMax(0, (Available.width() - outer.width()) / 2);
  const int top = Available.top() + qMax(0, (Available.height() - outer.height()) / 2);
  return {QPoint(left, top), client};
}
