/*
 * Implements the command prompts with Qt widgets. Each call builds a modal dialog on the stack
 * over m_parent, runs exec(), and turns the result into the prompt interface's answer type.
 * Message texts have their line ends converted, and pipe-separated filter strings become Qt name
 * filters. The progress windows for copies, render, deletes and update do their work while they
 * are shown. Copies and render return the window's outcome after it closes. askOverwrite is handed
 * to the copy window, so overwrite questions during a copy use the same dialog as direct calls.
 */
#include "ui/WidgetPrompts.h"

#include "commands/ObjectDialogState.h"
#include "ui/RenderProgressDialog.h"
#include "ui/TFrmDelDevImg.h"
#include "ui/TFrmDeleteProgress.h"
#include "ui/TFrmObjProp.h"
#include "ui/TFrmOverWrite.h"
#include "ui/TFrmSelDevice.h"
#include "ui/TFrmSelect.h"
#include "ui/TFrmViewProgress.h"
#include "ui/TfrmProgress.h"
#include "ui/VideoFormatDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

WidgetPrompts::WidgetPrompts(QWidget *parent)
    : m_parent(parent)
{ }

QString WidgetPrompts::displayText(const QString &text)
{
    // "\r\n" is replaced first so that each pair becomes one newline and not two. For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    return QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

QString WidgetPrompts::qtFilter(const QString &filter)
{
    // The parts are taken in pairs of label and patterns; an unpaired last part is ignored. For
    // example, "Image File(*.jpg)|*.jpg|" splits into three parts, and only the pair at index 0 is
    // used, because at i = 2 the test 3 < 3 fails.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns.append(pattern);
            // The upper-case form is added only when it differs, so a pattern already in upper
            // case appears once.
            if (pattern.toUpper() != pattern)
                patterns.append(pattern.toUpper());
        }
        filters.append(parts[i] + u" ("_s + patterns.join(u' ') + u')');
    }
    return filters.join(u";;"_s);
}

UserPrompts::Answer WidgetPrompts::message(
    const QString &text, const QString &caption, Buttons buttons, Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(caption);
    box.setText(displayText(text));
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The default branch covers Ok and any other result code, so an unexpected close still maps to
    // an answer.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

QStringList WidgetPrompts::chooseOpenFiles(
    const QString &filter, bool multiple, const QString &title)
{
    QFileDialog dialog(m_parent, title);
    dialog.setNameFilter(qtFilter(filter));
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled dialog gives an empty list.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString WidgetPrompts::chooseSaveFile(
    const QString &filter, const QString &defaultSuffix, const QString &suggestedName)
{
    QFileDialog dialog(m_parent);
    dialog.setNameFilter(qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The commands ask their own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // mid(1) drops the suffix's first character, for example ".jpg" becomes "jpg", the form
    // QFileDialog takes for a default suffix.
    dialog.setDefaultSuffix(defaultSuffix.mid(1));
    dialog.selectFile(suggestedName);
    // A cancelled dialog, or one accepted with no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

int WidgetPrompts::chooseAlbumType()
{
    TFrmSelect dialog(m_parent);
    // -1 stands for a cancelled choice.
    return dialog.exec() == QDialog::Accepted ? dialog.choice() : -1;
}

CommandPrompts::Overwrite WidgetPrompts::askOverwrite(const QString &target)
{
    TFrmOverWrite dialog(target, m_parent);
    // The answer is read however the dialog was closed, so the dialog decides what closing without
    // a choice means.
    dialog.exec();
    return dialog.answer();
}

CopyOutcome WidgetPrompts::runCopies(const std::vector<CopyJob> &jobs)
{
    // The overwrite question is routed back through this object, so the copy window asks with the
    // same dialog as askOverwrite.
    TfrmProgress window(
        jobs, [this](const QString &target) { return askOverwrite(target); }, m_parent);
    window.exec();
    return window.outcome();
}

std::optional<VideoFormat> WidgetPrompts::chooseVideoFormat(const VideoFormatRequest &request)
{
    VideoFormatDialog dialog(request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.format();
}

VideoRenderer::Outcome WidgetPrompts::runRender(const RenderJob &job)
{
    RenderProgressDialog window(job, m_parent);
    window.exec();
    return window.outcome();
}

std::optional<DeviceAnswer> WidgetPrompts::chooseDevice(const DeviceRequest &request)
{
    TFrmSelDevice dialog(request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

QStringList WidgetPrompts::choosePlayerFiles(const PlayerFilesRequest &request)
{
    TFrmDelDevImg dialog(request, m_parent);
    // The chosen files are read whether or not the dialog was accepted.
    dialog.exec();
    return dialog.chosen();
}

void WidgetPrompts::runDeletes(
    const QStringList &files, const std::function<void(const QString &)> &remove)
{
    TFrmDeleteProgress window(files, remove, m_parent);
    window.exec();
}

void WidgetPrompts::runUpdate(const std::function<void()> &work)
{
    TFrmViewProgress window(work, m_parent);
    window.exec();
}

bool WidgetPrompts::editObject(ObjectDialogState &state)
{
    TFrmObjProp dialog(state, *this, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

QString WidgetPrompts::chooseFolder(const QString &title)
{
    // Browsing starts in the user's home directory; cancelling returns an empty string.
    return QFileDialog::getExistingDirectory(m_parent, title, QDir::homePath());
}
