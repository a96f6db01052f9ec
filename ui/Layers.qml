import QtQuick
import BrindleOrv

// Everything that is on show or parked, in layers from back to front. Raising an item moves it
// within its layer only, so no screen can come to cover the input blocker or a banner.
Item {
    id: layers

    required property Item stage

    Backdrop {}

    Screens {}

    MenuBand {}

    Panel { objectName: "nextpreviewquestion"; file: "homework/PreviewBar.qml"; x: 800; y: 0; width: 440; height: Theme.bandHeight }

    Footer {}

    Item {
        Panel { objectName: "firsttimeuser"; file: "shell/FirstTimeUser.qml"; opacity: 0 }
        Panel { objectName: "newversion"; file: "shell/NewVersion.qml"; opacity: 0 }
        Panel { objectName: "logoutoptions"; file: "shell/LogoutOptions.qml"; y: 0; visible: false }
        Panel { objectName: "unsentanswers"; file: "shell/UnsentAnswers.qml"; y: 0; visible: false }
        Panel { objectName: "deletetemplate"; file: "gapanalysis/DeleteTemplate.qml"; y: 0; visible: false }
        Panel { objectName: "withdrawtask"; file: "homework/WithdrawTask.qml"; y: 0; visible: false }
        Panel { objectName: "homeworknote"; file: "homework/HomeworkNote.qml"; y: 0; visible: false }
        Panel { objectName: "unsavedmarks"; file: "gapanalysis/UnsavedMarks.qml"; y: 0; visible: false }
    }

    InputBlocker { objectName: "fadedbackground" }

    Item {
        Panel { objectName: "greatjob"; file: "activities/GreatJob.qml" }
        Panel { objectName: "greatjob2"; file: "activities/GreatJob2.qml" }
    }

    OnDemand {
        objectName: "webViewresults"
        file: "platform/WebPage.qml"
        // The browser is laid out in window pixels and zoomed, since scaling would blur it.
        width: layers.stage.width * layers.stage.scale
        height: (layers.stage.height - 50) * layers.stage.scale
        scale: 1 / layers.stage.scale
        transformOrigin: Item.TopLeft
    }

    Item {
        Panel { objectName: "closewebview2"; file: "shell/ExportBar.qml"; height: 50 }
        CloseBar { objectName: "closewebviewview"; y: 2000 }
    }

    Banners {}

    OnDemand { objectName: "filepicker"; file: "platform/FileChooser.qml" }
}
