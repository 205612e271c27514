#pragma once

#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

// Where the game's information messages go. The window shows a modal box;
// tests record the texts instead.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& text) = 0;
};

// The box the player sees: information icon, one OK button, title "Ventolo".
QMessageBox* makeMessageBox(const QString& text, QWidget* parent);

// Shows the box; blocks until closed.
class MessageBoxSink : public MessageSink {
  public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const QString& text) override;

  private:
    QWidget* parent_;
};

class RecordingSink : public MessageSink {
  public:
    void show(const QString& text) override { texts.append(text); }
    QStringList texts;
};
