; Aurora - commands
;-| Button Remapping |-----------------------------------------------------
[Remap]
x = x
y = y
z = z
a = a
b = b
c = c
s = s

;-| Default Values |-------------------------------------------------------
[Defaults]
command.time = 15
command.buffer.time = 1

;-| Special Motions |------------------------------------------------------
[Command]
name = "flame_kick"
command = ~D, DF, F, b
time = 15

[Command]
name = "holdfwd"
command = /$F
time = 1

[Command]
name = "a"
command = a
time = 1

;-| Statedef -1 |----------------------------------------------------------
; Don't remove the following line. It's required by the engine.
[Statedef -1]

; Flame kick
[State -1, flame kick]
type = ChangeState
value = 1000
triggerall = command = flame_kick
trigger1 = statetype != A && ctrl
trigger2 = var 3 => 1 && MoveContact

; Run forward
[State -1, run]
type = ChangeState
value = 100
trigger1 = Command = "holdfwd"
trigger1 = statetype = S && ctrl

; Stand light punch
[State -1, light punch]
type = ChangeState
value = 200
trigger1 = StateType = S, Command = a
trigger1 = ctrl
