#pragma once

#include <QByteArray>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// What the program writes on its standard error while this lives.
class StandardError {
  public:
    StandardError()
    {
        if (file_.open()) {
            std::fflush(stderr);
            saved_ = ::dup(STDERR_FILENO);
            ::dup2(file_.handle(), STDERR_FILENO);
        }
    }
    ~StandardError() { restore(); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    // All written so far; the capture goes on.
    QByteArray text()
    {
        std::fflush(stderr);
        file_.seek(0);
        return file_.readAll();
    }

  private:
    void restore()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    QTemporaryFile file_;
    int saved_ = -1;
};
