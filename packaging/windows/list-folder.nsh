; The user's own folder for the list, as the shortcuts name it: the shell
; fills in the profile of whoever starts them.
!define LIST_FOLDER "%USERPROFILE%\Documents\Quendrik"

Function MakeOwnListFolder
  ExpandEnvStrings $0 "${LIST_FOLDER}"
  CreateDirectory "$0"
FunctionEnd
