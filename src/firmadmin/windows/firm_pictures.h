// Pictures of FirmNav's main window buttons and about box, drawn in code.
#pragma once

#include <QPixmap>

namespace navirko {

// Company buildings for "Firmalar ve Yeni Firma Kayıt".
QPixmap CompanyPicture(QSize size);
// Round symbols for the small buttons, on a transparent background, drawn in
// the upper left so that the caption at the bottom right stays readable.
QPixmap HelpPicture(QSize size);
QPixmap ClosePicture(QSize size);
QPixmap AboutPicture(QSize size);
// The about box's product picture and program icon.
QPixmap ProductPicture(QSize size);
QPixmap ProgramIconPicture(int side);

} // namespace navirko
