#pragma once

#include "server/reports/report.h"

#include <memory>

class QGuiApplication;

namespace orv::server {

/// PDFs can be made while one of these exists. Qt has fonts only in a GUI application, so this is
/// the program's application object, on a platform that needs no display.
class PdfFonts
{
public:
    PdfFonts();
    ~PdfFonts();
    Q_DISABLE_COPY_MOVE(PdfFonts)

private:
    int m_argc = 1;
    QByteArray m_program = "brindleorv-server";
    char* m_argv = m_program.data();
    std::unique_ptr<QGuiApplication> m_application;
};

/// May be called on any thread.
[[nodiscard]] QByteArray toPdf(const Report& report);

} // namespace orv::server
