// The least a window must do to show the game's menu: the background picture
// and the four items in the menu's font, built the plain Qt way, titled
// "Floor". The game cannot start faster or smaller than this.
//   floor BACKGROUND.jpg
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

class Backdrop : public QWidget {
  public:
    explicit Backdrop(const QString& picture) : picture_(picture) {}

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

  private:
    QPixmap picture_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Backdrop window(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(800, 580);
    QFont item;
    item.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    item.setPixelSize(35);
    item.setBold(true);
    const QStringList texts{QStringLiteral("Tiket"), QStringLiteral("Přátelák"),
                            QStringLiteral("Autoři"), QStringLiteral("Konec")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = new QLabel(texts[i], &window);
        label->setFont(item);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(288, 256 + 40 * i, 185, 41);
    }
    window.show();
    return application.exec();
}
