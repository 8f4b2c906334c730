#pragma once

#include "Sonavi/Recording.h"

namespace Replora {

namespace FileKind = Sonavi::FileKind;
namespace RecordType = Sonavi::RecordType;

/// Something that a search has found. Times are seconds since 1970.
class CPlaybackFile
{
public:
    explicit CPlaybackFile(Sonavi::Recording recording = {}, std::string strName = {})
        : m_recording(std::move(recording)), m_strName(std::move(strName))
    {}
    virtual ~CPlaybackFile();

    /// One of `FileKind`.
    virtual int GetFileType() const { return m_recording.iKind; }
    std::string GetFileName() const { return m_strName; }
    void SetFileName(const std::string& strName) { m_strName = strName; }
    /// Of a record, as far as it lies in the searched span; of a tag, both are its time.
    std::time_t GetFileBegTime() const { return m_recording.tBegin; }
    std::time_t GetFileEndTime() const { return m_recording.tEnd; }
    /// The span worth playing: a record's own, and for a tag the time around it.
    virtual std::time_t GetStartTime() const { return GetFileBegTime(); }
    virtual std::time_t GetEndTime() const { return GetFileEndTime(); }

    const Sonavi::Recording& GetRecording() const { return m_recording; }

private:
    Sonavi::Recording m_recording;
    std::string m_strName;
};

/// A record that says why it was made.
class CContinuousFile : public CPlaybackFile
{
public:
    explicit CContinuousFile(const Sonavi::Recording& recording = {}, std::string strName = {})
        : CPlaybackFile(recording, std::move(strName)),
          m_iRecordType(recording.iRecordType),
          m_bCashDevice(recording.bCashDevice)
    {}

    /// See `RecordType`.
    int m_iRecordType;
    bool m_bCashDevice;
};

template <int Kind>
class CContinuousFileOf : public CContinuousFile
{
public:
    using CContinuousFile::CContinuousFile;

    int GetFileType() const override { return Kind; }
};

using CDVRContinuousFile = CContinuousFileOf<FileKind::DvrContinuous>;
using CNASContinuousFile = CContinuousFileOf<FileKind::NasContinuous>;
using CNVRContinuousFile = CContinuousFileOf<FileKind::NvrContinuous>;
using CSkylumeFile = CContinuousFileOf<FileKind::Skylume>;

/// A tag: a named moment of a camera's records.
class CLabelFile : public CPlaybackFile
{
public:
    /// The seconds before and after a tag that belong to it.
    static constexpr std::time_t Margin = 30;

    using CPlaybackFile::CPlaybackFile;

    int GetFileType() const override { return FileKind::Label; }
    std::time_t GetStartTime() const override { return GetFileBegTime() - Margin; }
    std::time_t GetEndTime() const override { return GetFileEndTime() + Margin; }
};

} // namespace Replora
