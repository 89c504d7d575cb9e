// The old-syntax lines generated characters are made of: comments, headers,
// triggers, controllers and animation frames, in blocks repeated to size.
#pragma once

#include <cstddef>
#include <string_view>

namespace quindral::bench {

// Lines are held without line ends, so the caller of RepeatBlock picks CR LF or LF. Exactly one
// line begins with "[Statedef ", which lets the character generator number each repetition apart
// by replacing that line alone. Spacing around "=" varies, and comments and empty lines are mixed
// in, so a rewriter meets more than one layout.
inline constexpr std::string_view kStateBlock[] = {
    "; Light punch",
    "[Statedef 200]",
    "type    = S",
    "movetype= A",
    "physics = S",
    "juggle  = 1",
    "velset = 0,0,0",
    "ctrl = 0",
    "anim = 200",
    "poweradd = 10",
    "sprpriority = 2",
    "",
    "[State 200, 1]",
    "type = HitDef",
    "trigger1 = AnimElem = 3",
    "attr = S, NA",
    "damage    = 23, 0",
    "animtype  = Light",
    "guardflag = MA",
    "hitflag = MAF",
    "priority = 3, Hit",
    "pausetime = 8, 8",
    "sparkno = 0,3",
    "sparkxy = -10, -70",
    "hitsound   = 5, 0",
    "guardsound = 6, 0",
    "ground.type = High",
    "ground.slidetime = 5",
    "ground.hittime  = 10",
    "ground.velocity = -4, 0",
    "air.velocity = -1.3,-3",
    "",
    "[State 200, 2]",
    "type = PlaySnd",
    "trigger1 = Time = 1",
    "value = 0, 0",
    "",
    "[State 200, 3]",
    "type = VarSet",
    "trigger1 = var 3 = 1 ; only once",
    "trigger2 = NumHelper 1000 => 1",
    "v = 3",
    "value = 0",
    "",
    "[State 200, 4]",
    "type = ChangeState",
    "trigger1 = AnimTime = 0",
    "trigger2 = command = x && Time > 3",
    "value = 0",
    "ctrl = 1",
    "",
    "[State 200, 5]",
    "type = PosAdd",
    "trigger1 = SelfAnimExist != 210",
    "x = 10, 20",
    "",
    "[State 200, 6]",
    "type = Explod",
    "trigger1 = !NumExplodid(220)",
    "anim = 220",
    "postype = p1   ;p2=p2 as center",
    "pos = 0, 0",
    "removetime = -2",
    "",
};

// Each box count is followed by that many box lines, such as "Clsn2Default: 2" and two Clsn2
// lines; keep them in step when editing.
inline constexpr std::string_view kAnimationBlock[] = {
    "; Standing light punch",
    "[Begin Action 200]",
    "Clsn2Default: 2",
    " Clsn2[0] = -13,  0, 16,-79",
    " Clsn2[1] =   4,-79,-10,-93",
    "200,0, 0,0, 3",
    "Clsn1: 1",
    " Clsn1[0] =  17,-70, 57,-57",
    "200,1, 0,0, 4",
    "200,2, 0,0, 6 ; recovery",
    "",
    "[Begin Action 5100]",
    "Clsn2Default: 1",
    " Clsn2[0] = -20,0, 20,-20",
    "5100,0, 0,0, 3",
    "Clsn2: 1",
    " Clsn2[0] = -20,-40, 20,0",
    "5100,10, 0,0, 4",
    "",
};

// The trigger refers to the command by the name given above it, QCF_x, so a rename must change
// both lines.
inline constexpr std::string_view kCommandBlock[] = {
    "[Command]",
    "name = \"QCF_x\"",
    "command = ~D, DF, F, x",
    "time = 15",
    "",
    "[State -1, Fireball]",
    "type = ChangeState",
    "value = 1000",
    "triggerall = command = QCF_x",
    "trigger1 = statetype != A",
    "trigger1 = ctrl",
    "",
};

// The character generator asks for one byte of this block, and as RepeatBlock stops only between
// whole blocks, the lines are written exactly once.
inline constexpr std::string_view kDefinitionLines[] = {
    "; Generated character",
    "[Info]",
    "name = \"Generated\"",
    "displayname = \"Generated\"",
    "versiondate = 04,01,2000",
    "author = \"Quindral bench\"",
    "",
    "[Files]",
    "cmd = generated.cmd",
    "cns = generated.cns",
    "sprite = generated.sff",
    "anim = generated.air",
};

// Calls `line` with the lines of `block`, over and over, until at least `bytes`
// bytes (counting a line end of `lineEndSize` bytes after each line) are given.
template <std::size_t N, typename Line>
void RepeatBlock(const std::string_view (&block)[N], std::size_t bytes, std::size_t lineEndSize, Line line) {
  // The size is tested only before a whole block, so the total may pass `bytes` by almost one
  // block; zero bytes gives no call.
  std::size_t given = 0;
  while (given < bytes) {
    for (const std::string_view text : block) {
      line(text);
      // The line end is only counted here and `line` has to write it: "ctrl = 0" with a two-byte
      // line end adds 10.
      given += text.size() + lineEndSize;
    }
  }
}

}  // namespace quindral::bench
