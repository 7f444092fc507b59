; MaakLijstmap.exe: makes the user's own Documents\Quendrik, the folder the
; shortcuts start the program in (Windows refuses to start a shortcut whose
; working folder is missing). The installer makes it for the user who
; installs; for everyone else on an all-users install, Windows' Active Setup
; runs this once at each user's next logon. No window, no questions.
;   makensis -DOUTFILE=<MaakLijstmap.exe> -DICON=<quendrik.ico> list-folder.nsi

Unicode true
Target amd64-unicode
SilentInstall silent
RequestExecutionLevel user
SetCompressor /SOLID lzma
Name "Quendrik"
OutFile "${OUTFILE}"
Icon "${ICON}"
!include "list-folder.nsh"

Section
  Call MakeOwnListFolder
SectionEnd
