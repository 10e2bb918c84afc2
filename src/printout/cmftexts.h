#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class HNXPrintTextModel;

// The fixed texts the printouts put on paper, each with a German default (translatable) that the
// user may replace per program language. Ids are positions in defaultTexts.
class CMfTexts : public QObject
{
    Q_OBJECT
public:
    enum TextId {
        TextWeather = 0,
        TextTemperature,
        TextHumidity,
        TextAtTime,
        TextOClock,
        TextWeatherLine,
        TextAttendees,
        TextWorkforce,
        TextPersons,
        TextProgress,
        TextProgressSeePhotos,
        TextDelays,
        TextObstructions,
        TextAcceptances,
        TextDefectList,
        TextDefects,
        TextDefectsWithoutCompany,
        TextDefectsSeePhotos,
        TextDirectives,
        TextAuxiliaryServices,
        TextAuxiliaryServicesForm,
        TextMeasures,
        TextTests,
        TextInterventions,
        TextIncidents,
        TextMaterials,
        TextFromCompany,
        TextMaterialTemperature,
        TextConditions,
        TextWorkflows,
        TextSamples,
        TextSamplesMade,
        TextDocuments,
        TextHandedTo,
        TextProgressPhotoN,
        TextDefectPhotoN,
        TextObstructionPhotoN,
        TextDate,
        TextUnused38, // no text: keeps the ids after it in place
        TextReportNumber,
        TextPageLine,
        TextReportNumberLabel,
        TextInspectionOf,
        TextInspectionLabel,
        TextSignatureLine,
        TextDocument,
        TextOtherNotes,
        TextPhoneNotes,
        TextConcerns,
        TextManHours,
        TextStaffingLists,
        TextStaffingOn,
        TextHoursByCompany,
        TextOnDate,
        TextFromTo,
        TextTotalManHours,
        TextNoCompany,
        TextNoHours,
        TextEquipment,
        TextArrival,
        TextDeparture,
        TextDowntime,
        TextOperatingTime,
        TextDowntimeReasons,
        TextOperatingTimes,
        TextDowntimes,
        TextPerformanceTime,
        TextNote,
        TextTotals,
        TextEquipmentSummary,
        TextEquipmentByCompany,
        TextUnused71, // no text: keeps the ids after it in place
        TextMeasurePhotoN,
        TextMaterialPhotoN,
        TextMeasuresSeePhotos,
        TextMaterialsSeePhotos,
        TextProgressPhotos,
        TextDefectPhotos,
        TextObstructionPhotos,
        TextMeasurePhotos,
        TextMaterialPhotos,
        TextOneAnnexPhoto,
        TextAnnexPhotos,
        TextPhotoOfDefect,
        TextPhotosWithDefect,
        TextPhotosWithoutDefect,
        TextSeePhoto,
        TextSeePhotos,
        TextCompany,
        TextPhotoTitle,
        TextIdCount
    };

    static CMfTexts *instance();
    // The printed text of an id: the user's replacement or the default; empty for an unknown id.
    static QString text(int id);
    // Every row back to its default; nothing is stored.
    static void resetToDefaults();
    // A time or span of times with the clock word: after it ("07:00-16:30 Uhr"), or in the place
    // the word gives it with %1 ("klo %1"), for languages that write the word first.
    static QString atClock(const QString &time, const QString &clockWord);

    // The (translated) default of every id; the two unused ids hold empty texts.
    static QStringList defaultTexts;

    HNXPrintTextModel *model = nullptr;

private:
    CMfTexts();
};

// Default text to printed text, for the script engine's translation of script-made printouts.
QMap<QString, QString> printTextMap();
