/*
 * Adapts a QMediaPlayer, with its own audio output, to MediaPlayerBackend, mapping play, pause,
 * stop, source and gain straight onto it.
 */
#pragma once

#include "playback/MediaFramework.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// A QMediaPlayer with its audio output.
class QtMultimediaPlayer final : public MediaPlayerBackend
{
public:
    QtMultimediaPlayer(QObject *videoOutput, MediaFramework::Events events);

    void setSource(const QString &file) override;
    bool hasSource() const override { return !m_player.source().isEmpty(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    State state() const override;
    void setGain(float gain) override { m_audio.setVolume(gain); }

private:
    // Declared before the player, the audio output is built before it and destroyed after it, so
    // the player never points at a destroyed output.
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};
