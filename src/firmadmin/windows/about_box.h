// FirmNav's about box: product name, release line, picture and the maker's
// contact details.
#pragma once

#include <QDialog>

namespace navirko {

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

// Opens a new about box modally and frees it when it closes.
void ShowAboutBox();

} // namespace navirko
