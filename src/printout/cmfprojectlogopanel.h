#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;
class QRadioButton;
class QScrollArea;

// One header logo of the project: shows it, loads a new one from a picture file or removes it,
// and offers its alignment. Nothing reaches the diary before save().
class CMfProjectLogoPanel : public QWidget
{
    Q_OBJECT

public:
    CMfProjectLogoPanel(int logoIndex, QWidget *parent);

    void save();
    bool read_1_image();
    bool read_2_image();
    bool read_image(int id, int align);
    int append_new_image(const QImage &image);
    bool delete_old_image(int id);
    bool update_hnx(int imageId, int align);
    void showImage();
    // The alignment of a logo the user loads or removes.
    int defaultAlign() const;
    // The picture as stored: reduced into size x size (never enlarged) and, when it has
    // transparency, laid on white, because JPEG has none and would show it black.
    static QImage storedImage(const QImage &image, int size);

    QScrollArea *previewArea = nullptr;
    QPushButton *appendButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QRadioButton *leftButton = nullptr;
    QRadioButton *centerButton = nullptr;
    QRadioButton *rightButton = nullptr;
    QImage image;
    int imageId = 0;
    int align = 0;
    int oldImageId = 0;
    int logoIndex = 0;

public slots:
    void append_clicked();
    void delete_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int checkedAlign() const;
};
