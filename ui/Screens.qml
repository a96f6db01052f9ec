import QtQuick
import BrindleOrv

// The layer of the screens. Each starts parked, and is as tall as the room below its place in view.
Item {
    component ScreenSlot: Panel {
        required property real shownAt

        height: Theme.footerTop - shownAt
    }

    // The pickers stand under a bar on some routes, and higher on the others.
    component PickerSlot: ScreenSlot {
        shownAt: Math.min(y, 177)
    }

    // The bars under the menu start transparent instead.
    component BarSlot: Panel {
        y: Theme.bandHeight
        height: 65
        opacity: 0
    }

    // Sign-in and profile, and the page under the menu before any road is taken
    ScreenSlot { objectName: "startpage"; file: "shell/StartPage.qml"; shownAt: 117 }
    ScreenSlot { objectName: "editingprofile"; file: "shell/EditingProfile.qml"; shownAt: 117 }
    ScreenSlot {
        objectName: "loginscreen"
        file: "shell/LoginScreen.qml"
        shownAt: 150
        // The Tab key would otherwise lead into boxes that the other card covers.
        enabled: forgotten.y !== shownAt
    }
    ScreenSlot { objectName: "loginscreenQMX"; file: "shell/CentralAccountScreen.qml"; shownAt: 150 }
    ScreenSlot { id: forgotten; objectName: "forgottenpasswordscreen"; file: "shell/ForgottenPasswordScreen.qml"; shownAt: 150 }
    ScreenSlot { objectName: "settingsmissing"; file: "shell/SettingsMissing.qml"; shownAt: 150 }

    // Revision activities
    ScreenSlot { objectName: "textselection"; file: "activities/TopicList.qml"; shownAt: 166 }
    ScreenSlot { objectName: "activityselection"; file: "activities/ActivityChooser.qml"; shownAt: 166 }
    ScreenSlot { objectName: "sortit"; file: "activities/SortIt.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "trueorfalse"; file: "activities/TrueOrFalse.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "multiplechoice"; file: "activities/MultipleChoice.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "matching"; file: "activities/Matching.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "doit"; file: "activities/DoIt.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "doit2"; file: "activities/DoIt.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "sequencing"; file: "activities/Sequencing.qml"; shownAt: 117.9 }

    // Class management and reports
    BarSlot { objectName: "classlistmenu"; file: "classes/ClassListMenu.qml" }
    ScreenSlot { objectName: "addastudentmenu"; file: "classes/AddAStudent.qml"; shownAt: 177 }
    ScreenSlot { objectName: "editastudentmenu"; file: "classes/StudentSearch.qml"; shownAt: 177 }
    ScreenSlot { objectName: "editasinglestudent"; file: "classes/EditAStudent.qml"; shownAt: 177 }
    ScreenSlot { objectName: "bulkaddstudents"; file: "classes/BulkAdd.qml"; shownAt: 177 }
    ScreenSlot { objectName: "bulkeditstudents"; file: "classes/BulkEdit.qml"; shownAt: 177 }
    ScreenSlot { objectName: "admincontrolscreen"; file: "classes/AdminControl.qml"; shownAt: 177 }
    ScreenSlot { objectName: "textoptionselect"; file: "classes/TextOptions.qml"; shownAt: 177 }
    PickerSlot { objectName: "yeargroupselect"; file: "classes/YearGroupSelect.qml" }
    PickerSlot { objectName: "groupselect"; file: "classes/GroupSelect.qml" }
    PickerSlot { objectName: "groupselect2"; file: "classes/GroupSelect.qml" }
    PickerSlot { objectName: "textselection4"; file: "classes/AnalysisChooser.qml" }
    ScreenSlot { objectName: "textselection3"; file: "classes/StudentScoreboard.qml"; shownAt: 117 }
    ScreenSlot { objectName: "textselection3b"; file: "classes/StaffScoreboard.qml"; shownAt: 117 }

    // Homework
    ScreenSlot { objectName: "textselection2"; file: "homework/TasksMenu.qml"; shownAt: 117 }
    ScreenSlot { objectName: "homeworkset1"; file: "homework/Recipients.qml"; shownAt: 117 }
    ScreenSlot { objectName: "homeworkset2"; file: "homework/TaskDesign.qml"; shownAt: 117 }

    // Gap analysis
    BarSlot { objectName: "gapanalysissteps"; file: "gapanalysis/GapSteps.qml" }
    BarSlot { objectName: "examboardchoice"; file: "gapanalysis/ExamBoardChoice.qml" }
    ScreenSlot { objectName: "examboardselect"; file: "gapanalysis/ExamBoardSelect.qml"; shownAt: 177 }
    ScreenSlot { objectName: "gapsheetselection"; file: "gapanalysis/SheetSelection.qml"; shownAt: 177 }
    ScreenSlot { objectName: "studentregisterselect"; file: "gapanalysis/StudentRegister.qml"; shownAt: 177 }
    ScreenSlot { objectName: "gapsheetcomplete"; file: "gapanalysis/InputSheet.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "completefeedforward"; file: "gapanalysis/FeedForward.qml"; shownAt: 117.9 }
    ScreenSlot { objectName: "gapeditlist"; file: "gapanalysis/TemplateList.qml"; shownAt: 177 }
    ScreenSlot { objectName: "uploadgapanalysis"; file: "gapanalysis/UploadTemplate.qml"; shownAt: 177 }
}
