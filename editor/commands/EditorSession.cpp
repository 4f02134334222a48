/*
 * Builds the session's parts in declaration order, so each command object is constructed after the
 * album, state and context it is handed. The program folder is then copied into the shared state.
 */
#include "commands/EditorSession.h"

#include "commands/CommandPrompts.h"

EditorSession::EditorSession(CommandPrompts &prompts, const QString &programFolder)
    : m_prompts(prompts)
    , m_album(prompts)
    , m_history(m_album, m_state)
    , m_context{m_album, prompts, m_state}
    , m_files(m_context)
    , m_editing(m_context, m_files)
    , m_properties(m_context)
    , m_timeline(m_context)
    , m_lifecycle(m_context, m_files, m_editing)
    , m_export(m_context, m_files)
    , m_video(m_context)
    , m_player(m_context, m_files)
    , m_slides(m_context)
    , m_help(programFolder)
    , m_companions(prompts)
{
    m_state.programFolder = programFolder;
}
