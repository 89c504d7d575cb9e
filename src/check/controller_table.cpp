// The state controllers the engine knows, with the parameters one of which each requires
// ("a|b": one of them; "-": none; "?": not known for a controller of later releases) and
// how each parameter is read: a count of comma-separated expressions, "n" for a list, or
// "flags", "enum", "string", "key-form" (a key written var(N) = ...), "N+enum".
#include "check/controller_table.hpp"

namespace quindral::check {

// The rows are laid out by hand, one controller and its keys to a row.
// clang-format off
const std::vector<ControllerRow>& ControllerRows() {
  // Each row holds the name, the required keys and the arity list. Adjacent string literals are
  // joined into one, so a continued arity line must begin with a comma. Without it, "palhue=1" and
  // "palinvertall=1" would become the single item "palhue=1palinvertall=1", which is read as
  // palhue with a count of 1, and palinvertall would vanish without an error. Add no spaces around
  // the separators, since nothing trims them and they would become part of a name or code. Write
  // names in lower case, because FindController lowers the type before it searches. "(N)" and
  // "<n>" are placeholders that KeyMatches interprets, so keep their exact spelling.
  static const std::vector<ControllerRow> rows{
      {"afterimage", "-",
         "redirectid=1,trans=enum,alpha=2,time=1,length=1,timegap=1,framegap=1,palcolor=1,palhue=1"
         ",palinvertall=1,palinvertblend=1,palbright=3,palcontrast=3,palpostbright=3,paladd=3"
         ",palmul=3"},
      {"afterimagetime", "-",
         "redirectid=1,time=1,value=1"},
      {"allpalfx", "-",
         "time=1,color=1,hue=1,add=3,mul=3,sinadd=4,sinmul=4,sincolor=2,sinhue=2,invertall=1"
         ",invertblend=1"},
      {"angleadd", "-",
         "redirectid=1,value=1"},
      {"angledraw", "-",
         "redirectid=1,value=1,scale=2"},
      {"anglemul", "-",
         "redirectid=1,value=1"},
      {"angleset", "-",
         "redirectid=1,value=1"},
      {"appendtoclipboard", "text",
         "redirectid=1,params=n,text=string"},
      {"assertspecial", "flag",
         "redirectid=1,flag=enum,flag2=enum,flag3=enum"},
      {"attackdist", "value",
         "redirectid=1,value=2"},
      {"attackmulset", "value|damage|redlife|dizzypoints|guardpoints",
         "redirectid=1,value=1,damage=1,redlife=1,dizzypoints=1,guardpoints=1"},
      {"bgpalfx", "-",
         "time=1,color=1,hue=1,add=3,mul=3,sinadd=4,sinmul=4,sincolor=2,sinhue=2,invertall=1"
         ",invertblend=1"},
      {"bindtoparent", "-",
         "redirectid=1,time=1,facing=1,pos=3"},
      {"bindtoroot", "-",
         "redirectid=1,time=1,facing=1,pos=3"},
      {"bindtotarget", "-",
         "redirectid=1,id=1,time=1,pos=2+enum,posz=1"},
      {"changeanim", "value",
         "redirectid=1,readplayerid=1,elem=1,value=1"},
      {"changeanim2", "value",
         "redirectid=1,readplayerid=1,elem=1,value=1"},
      {"changestate", "value",
         "redirectid=1,value=1,ctrl=1,anim=1,continue=1,readplayerid=1"},
      {"clearclipboard", "-",
         "redirectid=1"},
      {"ctrlset", "value",
         "redirectid=1,value=1"},
      {"defencemulset", "value",
         "redirectid=1,value=1,multype=int(0|1),onhit=1"},
      {"destroyself", "-",
         "redirectid=1,recursive=1,removeexplods=1,removetexts=1"},
      {"displaytoclipboard", "text",
         "redirectid=1,params=n,text=string"},
      {"envcolor", "-",
         "value=3,time=1,under=1"},
      {"envshake", "-",
         "time=1,ampl=1,phase=1,freq=1,mul=1"},
      {"explod", "-",
         "redirectid=1,anim=1,ownpal=1,remappal=2,id=1,postype=enum,space=enum,facing=1,vfacing=1"
         ",pos=3,random=3,vel=3,velocity=3,friction=3,accel=3,projection=enum,scale=2,bindtime=1"
         ",removetime=1,supermove=1,supermovetime=1,pausemovetime=1,sprpriority=1,bindid=1,ontop=1"
         ",under=1,layerno=1,shadow=3,removeongethit=1,removeonchangestate=1,trans=enum,alpha=2"
         ",palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3,palfx.sinadd=4"
         ",palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1,palfx.invertblend=1"
         ",window=4,animelem=1,animfreeze=1,angle=1,yangle=1,xangle=1,focallength=1"
         ",interpolation.time=1,interpolation.animelem=1,interpolation.scale=2,interpolation.angle=3"
         ",interpolation.alpha=2,interpolation.offset=3,interpolation.focallength=1"
         ",interpolation.palfx.mul=3,interpolation.palfx.add=3,interpolation.palfx.color=1"
         ",interpolation.palfx.hue=1"},
      {"explodbindtime", "-",
         "redirectid=1,id=1,time=1,value=1"},
      {"fallenvshake", "-",
         "redirectid=1"},
      {"forcefeedback", "-",
         "redirectid=1,waveform=enum,time=1,freq=4,ampl=4,self=1"},
      {"gamemakeanim", "-",
         "redirectid=1,pos=2,random=2,under=1,anim=1,value=1"},
      {"gravity", "-",
         "redirectid=1"},
      {"helper", "-",
         "redirectid=1,helpertype=enum,name=string,postype=enum,ownpal=1,size.xscale=1,size.yscale=1"
         ",size.ground.back=1,size.ground.front=1,size.air.back=1,size.air.front=1,size.height=1"
         ",size.height.crouch=1,size.height.air=2,size.height.down=1,size.proj.doscale=1"
         ",size.head.pos=2,size.mid.pos=2,size.shadowoffset=1,size.depth=1,size.weight=1"
         ",size.pushfactor=1,stateno=1,keyctrl=4,id=1,pos=2,facing=1,pausemovetime=1,supermovetime=1"
         ",remappal=2,extendsmap=1,inheritjuggle=1,inheritchannels=1,immortal=1,kovelocity=1"
         ",preserve=1,standby=1,ownclsnscale=1"},
      {"hitadd", "value",
         "redirectid=1,value=1"},
      {"hitby", "value|value2|attr",
         "redirectid=1,value=flags,value2=flags,attr=flags,slot=1,time=1,playerno=1,playerid=1"
         ",stack=1"},
      {"hitdef", "-",
         "redirectid=1,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum,air.type=enum"
         ",animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum,teamside=1,id=1"
         ",chainid=1,nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1,air.juggle=1,getpower=2"
         ",damage=2,givepower=2,numhits=1,hitsound=2,hitsound.channel=1,guardsound=2"
         ",guardsound.channel=1,priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1"
         ",p1sprpriority=1,sprpriority=1,p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1"
         ",fall.damage=1,fall.xvelocity=1,fall.yvelocity=1,fall.zvelocity=1,fall.recover=1"
         ",fall.recovertime=1,sparkno=1,sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2"
         ",down.hittime=1,p1facing=1,p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1"
         ",air.hittime=1,fall=1,air.fall=1,air.cornerpush.veloff=1,down.bounce=1,down.velocity=3"
         ",down.cornerpush.veloff=1,ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2"
         ",guard.pausetime=2,air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1"
         ",guard.ctrltime=1,airguard.ctrltime=1,ground.velocity=3,guard.velocity=3"
         ",ground.cornerpush.veloff=1,guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1"
         ",xaccel=1,yaccel=1,zaccel=1,palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3"
         ",palfx.sinadd=4,palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1"
         ",palfx.invertblend=1,envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1"
         ",envshake.mul=1,fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.phase=1,fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2"
         ",p2clsncheck=enum,p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2"},
      {"hitfalldamage", "-",
         "redirectid=1"},
      {"hitfallset", "-",
         "redirectid=1,value=1,xvel=1,yvel=1"},
      {"hitfallvel", "-",
         "redirectid=1"},
      {"hitoverride", "-",
         "redirectid=1,attr=flags,slot=1,stateno=1,time=1,forceair=1,keepstate=1"},
      {"hitvelset", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"lifeadd", "value",
         "redirectid=1,absolute=1,kill=1,value=1"},
      {"lifeset", "value",
         "redirectid=1,value=1"},
      {"makedust", "-",
         "redirectid=1,spacing=1,pos=2,pos2=2"},
      {"modifyexplod", "-",
         "redirectid=1,index=1,remappal=2,id=1,postype=enum,space=enum,facing=1,vfacing=1,pos=3"
         ",random=3,vel=3,velocity=3,friction=3,accel=3,projection=enum,scale=2,bindtime=1"
         ",removetime=1,supermove=1,supermovetime=1,pausemovetime=1,sprpriority=1,bindid=1,ontop=1"
         ",under=1,layerno=1,shadow=3,removeongethit=1,removeonchangestate=1,trans=enum,alpha=2"
         ",palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3,palfx.sinadd=4"
         ",palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1,palfx.invertblend=1"
         ",window=4,anim=1,animelem=1,animfreeze=1,angle=1,yangle=1,xangle=1,focallength=1"
         ",interpolation=1"},
      {"movehitreset", "-",
         "redirectid=1"},
      {"nothitby", "value|value2|attr",
         "redirectid=1,value=flags,value2=flags,attr=flags,slot=1,time=1,playerno=1,playerid=1"
         ",stack=1"},
      {"null", "-",
         "-"},
      {"offset", "-",
         "redirectid=1,x=1,y=1"},
      {"palfx", "-",
         "redirectid=1,time=1,color=1,hue=1,add=3,mul=3,sinadd=4,sinmul=4,sincolor=2,sinhue=2"
         ",invertall=1,invertblend=1"},
      {"parentvaradd", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"parentvarset", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"pause", "-",
         "redirectid=1,time=1,movetime=1,pausebg=1,endcmdbuftime=1"},
      {"playerpush", "value|priority",
         "redirectid=1,value=1,priority=1"},
      {"playsnd", "value",
         "redirectid=1,value=2,channel=1,lowpriority=1,pan=1,abspan=1,volume=1,volumescale=1"
         ",freqmul=1,loop=1,priority=1,loopstart=1,loopend=1,startposition=1,loopcount=1"
         ",stopongethit=1,stoponchangestate=1"},
      {"posadd", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"posfreeze", "-",
         "redirectid=1,value=1"},
      {"posset", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"poweradd", "value",
         "redirectid=1,value=1"},
      {"powerset", "value",
         "redirectid=1,value=1"},
      {"projectile", "-",
         "redirectid=1,postype=enum,projid=1,projremove=1,projremovetime=1,projshadow=3"
         ",projmisstime=1,projhits=1,projpriority=1,projhitanim=1,projremanim=1,projcancelanim=1"
         ",velocity=3,velmul=3,remvelocity=3,accel=3,projscale=2,projangle=1,projclsnscale=2"
         ",projclsnangle=1,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum,air.type=enum"
         ",animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum,teamside=1,id=1"
         ",chainid=1,nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1,air.juggle=1,getpower=2"
         ",damage=2,givepower=2,numhits=1,hitsound=2,hitsound.channel=1,guardsound=2"
         ",guardsound.channel=1,priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1"
         ",p1sprpriority=1,sprpriority=1,p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1"
         ",fall.damage=1,fall.xvelocity=1,fall.yvelocity=1,fall.zvelocity=1,fall.recover=1"
         ",fall.recovertime=1,sparkno=1,sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2"
         ",down.hittime=1,p1facing=1,p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1"
         ",air.hittime=1,fall=1,air.fall=1,air.cornerpush.veloff=1,down.bounce=1,down.velocity=3"
         ",down.cornerpush.veloff=1,ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2"
         ",guard.pausetime=2,air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1"
         ",guard.ctrltime=1,airguard.ctrltime=1,ground.velocity=3,guard.velocity=3"
         ",ground.cornerpush.veloff=1,guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1"
         ",xaccel=1,yaccel=1,zaccel=1,palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3"
         ",palfx.sinadd=4,palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1"
         ",palfx.invertblend=1,envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1"
         ",envshake.mul=1,fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.phase=1,fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2"
         ",p2clsncheck=enum,p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2"
         ",offset=3,projsprpriority=1,projlayerno=1,projstagebound=1,projedgebound=1"
         ",projheightbound=2,projdepthbound=1,projanim=1,supermovetime=1,pausemovetime=1,ownpal=1"
         ",remappal=2,afterimage.trans=enum,afterimage.alpha=2,afterimage.time=1,afterimage.length=1"
         ",afterimage.timegap=1,afterimage.framegap=1,afterimage.palcolor=1,afterimage.palhue=1"
         ",afterimage.palinvertall=1,afterimage.palinvertblend=1,afterimage.palbright=3"
         ",afterimage.palcontrast=3,afterimage.palpostbright=3,afterimage.paladd=3"
         ",afterimage.palmul=3"},
      {"remappal", "dest",
         "redirectid=1,source=2,dest=2"},
      {"removeexplod", "-",
         "redirectid=1,id=1,index=1"},
      {"removetext", "-",
         "redirectid=1,id=1"},
      {"reversaldef", "reversal.attr",
         "redirectid=1,reversal.attr=flags,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum"
         ",air.type=enum,animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum"
         ",teamside=1,id=1,chainid=1,nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1"
         ",air.juggle=1,getpower=2,damage=2,givepower=2,numhits=1,hitsound=2,hitsound.channel=1"
         ",guardsound=2,guardsound.channel=1,priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1"
         ",p1sprpriority=1,sprpriority=1,p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1"
         ",fall.damage=1,fall.xvelocity=1,fall.yvelocity=1,fall.zvelocity=1,fall.recover=1"
         ",fall.recovertime=1,sparkno=1,sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2"
         ",down.hittime=1,p1facing=1,p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1"
         ",air.hittime=1,fall=1,air.fall=1,air.cornerpush.veloff=1,down.bounce=1,down.velocity=3"
         ",down.cornerpush.veloff=1,ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2"
         ",guard.pausetime=2,air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1"
         ",guard.ctrltime=1,airguard.ctrltime=1,ground.velocity=3,guard.velocity=3"
         ",ground.cornerpush.veloff=1,guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1"
         ",xaccel=1,yaccel=1,zaccel=1,palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3"
         ",palfx.sinadd=4,palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1"
         ",palfx.invertblend=1,envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1"
         ",envshake.mul=1,fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.phase=1,fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2"
         ",p2clsncheck=enum,p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2"},
      {"screenbound", "-",
         "redirectid=1,value=1,movecamera=2,stagebound=1"},
      {"selfstate", "value",
         "redirectid=1,value=1,ctrl=1,anim=1,continue=1,readplayerid=1"},
      {"sndpan", "channel",
         "redirectid=1,channel=1,pan=1,abspan=1"},
      {"sprpriority", "-",
         "redirectid=1,layerno=1,value=1"},
      {"statetypeset", "-",
         "redirectid=1,statetype=enum,value=enum,movetype=enum,physics=enum"},
      {"stopsnd", "channel",
         "redirectid=1,channel=1"},
      {"superpause", "-",
         "redirectid=1,time=1,movetime=1,pausebg=1,endcmdbuftime=1,darken=1,anim=1,pos=2,p2defmul=1"
         ",poweradd=1,unhittable=1,sound=2"},
      {"targetbind", "-",
         "redirectid=1,id=1,time=1,pos=3"},
      {"targetdrop", "-",
         "redirectid=1,excludeid=1,keepone=1"},
      {"targetfacing", "-",
         "redirectid=1,id=1,value=1"},
      {"targetlifeadd", "value",
         "redirectid=1,id=1,absolute=1,kill=1,dizzy=1,redlife=1,value=1"},
      {"targetpoweradd", "value",
         "redirectid=1,id=1,value=1"},
      {"targetstate", "value",
         "redirectid=1,id=1,value=1"},
      {"targetveladd", "-",
         "redirectid=1,id=1,x=1,y=1,z=1"},
      {"targetvelset", "-",
         "redirectid=1,id=1,x=1,y=1,z=1"},
      {"trans", "-",
         "redirectid=1,trans=enum,alpha=2"},
      {"turn", "-",
         "redirectid=1"},
      {"varadd", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"varrandom", "v",
         "redirectid=1,v=1,range=2"},
      {"varrangeset", "value|fvalue",
         "redirectid=1,first=1,last=1,value=1,fvalue=1"},
      {"varset", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"veladd", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"velmul", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"velset", "-",
         "redirectid=1,x=1,y=1,z=1"},
      {"victoryquote", "-",
         "redirectid=1,value=1"},
      {"width", "edge|player|value",
         "redirectid=1,edge=2,player=2,value=2"},
      {"zoom", "-",
         "pos=2,scale=1,lag=1,camerabound=1,time=1,stagebound=1"},
      {"assertcommand", "name",
         "redirectid=1,name=string,buffer.time=1"},
      {"assertinput", "flag",
         "redirectid=1,flag=enum,flag2=enum,flag3=enum"},
      {"camera", "-",
         "followid=1,view=enum,pos=2"},
      {"dialogue", "-",
         "redirectid=1,hidebars=1,force=1,text<n>=string"},
      {"dizzypointsadd", "value",
         "redirectid=1,absolute=1,value=1"},
      {"dizzypointsset", "value",
         "redirectid=1,value=1"},
      {"dizzyset", "value",
         "redirectid=1,value=1"},
      {"gethitvarset", "-",
         "redirectid=1,airtype=1,animtype=1,attr=1,chainid=1,ctrltime=1,down.recover=1"
         ",down.recovertime=1,fall=1,fall.damage=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.mul=1,fall.envshake.phase=1,fall.envshake.time=1,fall.kill=1,fall.recover=1"
         ",fall.recovertime=1,fall.xvel=1,fall.yvel=1,fall.zvel=1,fallcount=1,groundtype=1,guarded=1"
         ",hitshaketime=1,hittime=1,id=1,playerno=1,recovertime=1,slidetime=1,xvel=1,xaccel=1"
         ",yaccel=1,zaccel=1,yvel=1,zvel=1"},
      {"groundleveloffset", "value",
         "redirectid=1,value=1"},
      {"guardbreakset", "value",
         "redirectid=1,value=1"},
      {"guardpointsadd", "value",
         "redirectid=1,absolute=1,value=1"},
      {"guardpointsset", "value",
         "redirectid=1,value=1"},
      {"height", "value",
         "redirectid=1,value=2"},
      {"lifebaraction", "-",
         "redirectid=1,top=1,timemul=1,time=1,anim=1,spr=2,snd=2,text=string"},
      {"loadfile", "-",
         "redirectid=1,path=string,savedata=enum"},
      {"mapadd", "map",
         "redirectid=1,map=key-form,value=1"},
      {"mapset", "map",
         "redirectid=1,map=key-form,value=1"},
      {"matchrestart", "-",
         "reload=n,stagedef=string,p1def=string,p2def=string,p3def=string,p4def=string,p5def=string"
         ",p6def=string,p7def=string,p8def=string"},
      {"modifybgctrl", "id",
         "redirectid=1,id=1,time=3,value=3,x=1,y=1,source=2,dest=2,add=3,mul=3,sinadd=4,sinmul=4"
         ",sincolor=2,sinhue=2,invertall=1,invertblend=1,color=1,hue=1"},
      {"modifybgm", "-",
         "redirectid=1,volume=1,loopstart=1,loopend=1,freqmul=1,position=1"},
      {"modifyhitdef", "-",
         "redirectid=1,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum,air.type=enum"
         ",animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum,teamside=1,id=1"
         ",chainid=1,nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1,air.juggle=1,getpower=2"
         ",damage=2,givepower=2,numhits=1,hitsound=2,hitsound.channel=1,guardsound=2"
         ",guardsound.channel=1,priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1"
         ",p1sprpriority=1,sprpriority=1,p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1"
         ",fall.damage=1,fall.xvelocity=1,fall.yvelocity=1,fall.zvelocity=1,fall.recover=1"
         ",fall.recovertime=1,sparkno=1,sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2"
         ",down.hittime=1,p1facing=1,p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1"
         ",air.hittime=1,fall=1,air.fall=1,air.cornerpush.veloff=1,down.bounce=1,down.velocity=3"
         ",down.cornerpush.veloff=1,ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2"
         ",guard.pausetime=2,air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1"
         ",guard.ctrltime=1,airguard.ctrltime=1,ground.velocity=3,guard.velocity=3"
         ",ground.cornerpush.veloff=1,guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1"
         ",xaccel=1,yaccel=1,zaccel=1,palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3"
         ",palfx.sinadd=4,palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1"
         ",palfx.invertblend=1,envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1"
         ",envshake.mul=1,fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.phase=1,fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2"
         ",p2clsncheck=enum,p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2"},
      {"modifyplayer", "-",
         "redirectid=1,lifemax=1,powermax=1,dizzypointsmax=1,guardpointsmax=1,teamside=1"
         ",displayname=string,lifebarname=string,helperid=1,helpername=string"},
      {"modifyprojectile", "-",
         "redirectid=1,id=1,index=1,postype=enum,projid=1,projremove=1,projremovetime=1,projshadow=3"
         ",projmisstime=1,projhits=1,projpriority=1,projhitanim=1,projremanim=1,projcancelanim=1"
         ",velocity=3,velmul=3,remvelocity=3,accel=3,projscale=2,projangle=1,projclsnscale=2"
         ",projclsnangle=1,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum,air.type=enum"
         ",animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum,teamside=1,chainid=1"
         ",nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1,air.juggle=1,getpower=2,damage=2"
         ",givepower=2,numhits=1,hitsound=2,hitsound.channel=1,guardsound=2,guardsound.channel=1"
         ",priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1,p1sprpriority=1,sprpriority=1"
         ",p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1,fall.damage=1,fall.xvelocity=1"
         ",fall.yvelocity=1,fall.zvelocity=1,fall.recover=1,fall.recovertime=1,sparkno=1"
         ",sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2,down.hittime=1,p1facing=1"
         ",p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1,air.hittime=1,fall=1,air.fall=1"
         ",air.cornerpush.veloff=1,down.bounce=1,down.velocity=3,down.cornerpush.veloff=1"
         ",ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2,guard.pausetime=2"
         ",air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1,guard.ctrltime=1"
         ",airguard.ctrltime=1,ground.velocity=3,guard.velocity=3,ground.cornerpush.veloff=1"
         ",guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1,xaccel=1,yaccel=1,zaccel=1"
         ",palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3,palfx.sinadd=4"
         ",palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1,palfx.invertblend=1"
         ",envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1,envshake.mul=1"
         ",fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1,fall.envshake.phase=1"
         ",fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2,p2clsncheck=enum"
         ",p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2,offset=3"
         ",projsprpriority=1,projlayerno=1,projstagebound=1,projedgebound=1,projheightbound=2"
         ",projdepthbound=1,projanim=1,supermovetime=1,pausemovetime=1,ownpal=1,remappal=2"
         ",afterimage.trans=enum,afterimage.alpha=2,afterimage.time=1,afterimage.length=1"
         ",afterimage.timegap=1,afterimage.framegap=1,afterimage.palcolor=1,afterimage.palhue=1"
         ",afterimage.palinvertall=1,afterimage.palinvertblend=1,afterimage.palbright=3"
         ",afterimage.palcontrast=3,afterimage.palpostbright=3,afterimage.paladd=3"
         ",afterimage.palmul=3"},
      {"modifyreversaldef", "-",
         "redirectid=1,reversal.attr=flags,attr=flags,guardflag=flags,hitflag=flags,ground.type=enum"
         ",air.type=enum,animtype=enum,air.animtype=enum,fall.animtype=enum,affectteam=enum"
         ",teamside=1,id=1,chainid=1,nochainid=n,kill=1,guard.kill=1,fall.kill=1,hitonce=1"
         ",air.juggle=1,getpower=2,damage=2,givepower=2,numhits=1,hitsound=2,hitsound.channel=1"
         ",guardsound=2,guardsound.channel=1,priority=1+enum,p1stateno=1,p2stateno=1,p2getp1state=1"
         ",p1sprpriority=1,sprpriority=1,p2sprpriority=1,forcestand=1,forcecrouch=1,forcenofall=1"
         ",fall.damage=1,fall.xvelocity=1,fall.yvelocity=1,fall.zvelocity=1,fall.recover=1"
         ",fall.recovertime=1,sparkno=1,sparkangle=1,guard.sparkno=1,guard.sparkangle=1,sparkxy=2"
         ",down.hittime=1,p1facing=1,p1getp2facing=1,mindist=3,maxdist=3,snap=4,p2facing=1"
         ",air.hittime=1,fall=1,air.fall=1,air.cornerpush.veloff=1,down.bounce=1,down.velocity=3"
         ",down.cornerpush.veloff=1,ground.hittime=1,guard.hittime=1,guard.dist=2,pausetime=2"
         ",guard.pausetime=2,air.velocity=3,airguard.velocity=3,ground.slidetime=1,guard.slidetime=1"
         ",guard.ctrltime=1,airguard.ctrltime=1,ground.velocity=3,guard.velocity=3"
         ",ground.cornerpush.veloff=1,guard.cornerpush.veloff=1,airguard.cornerpush.veloff=1"
         ",xaccel=1,yaccel=1,zaccel=1,palfx.time=1,palfx.color=1,palfx.hue=1,palfx.add=3,palfx.mul=3"
         ",palfx.sinadd=4,palfx.sinmul=4,palfx.sincolor=2,palfx.sinhue=2,palfx.invertall=1"
         ",palfx.invertblend=1,envshake.time=1,envshake.ampl=1,envshake.freq=1,envshake.phase=1"
         ",envshake.mul=1,fall.envshake.time=1,fall.envshake.ampl=1,fall.envshake.freq=1"
         ",fall.envshake.phase=1,fall.envshake.mul=1,dizzypoints=1,guardpoints=1,redlife=2,score=2"
         ",p2clsncheck=enum,p2clsnrequire=enum,down.recover=1,down.recovertime=1,attack.depth=2"},
      {"modifysnd", "-",
         "redirectid=1,channel=1,pan=1,abspan=1,volume=1,volumescale=1,freqmul=1,priority=1"
         ",loopstart=1,loopend=1,position=1,loop=1,loopcount=1,stopongethit=1,stoponchangestate=1"},
      {"modifystagevar", "-",
         "camera.boundleft=1,camera.boundright=1,camera.boundhigh=1,camera.boundlow=1"
         ",camera.verticalfollow=1,camera.floortension=1,camera.tensionhigh=1,camera.tensionlow=1"
         ",camera.tension=1,camera.tensionvel=1,camera.cuthigh=1,camera.cutlow=1,camera.startzoom=1"
         ",camera.zoomout=1,camera.zoomin=1,camera.zoomindelay=1,camera.zoominspeed=1"
         ",camera.zoomoutspeed=1,camera.yscrollspeed=1,camera.ytension.enable=1,camera.autocenter=1"
         ",camera.lowestcap=1,playerinfo.leftbound=1,playerinfo.rightbound=1,playerinfo.topbound=1"
         ",playerinfo.botbound=1,scaling.topz=1,scaling.botz=1,scaling.topscale=1,scaling.botscale=1"
         ",bound.screenleft=1,bound.screenright=1,stageinfo.zoffset=1,stageinfo.zoffsetlink=1"
         ",stageinfo.xscale=1,stageinfo.yscale=1,shadow.intensity=1,shadow.color=3,shadow.yscale=1"
         ",shadow.fade.range=2,shadow.xshear=1,shadow.offset=2,reflection.intensity=1"
         ",reflection.yscale=1,reflection.xshear=1,reflection.color=3,reflection.offset=2"},
      {"parentmapadd", "map",
         "redirectid=1,map=key-form,value=1"},
      {"parentmapset", "map",
         "redirectid=1,map=key-form,value=1"},
      {"playbgm", "-",
         "redirectid=1,bgm=string,volume=1,loop=1,loopstart=1,loopend=1,startposition=1,loopcount=1"},
      {"printtoconsole", "text",
         "redirectid=1,params=n,text=string"},
      {"redlifeadd", "value",
         "redirectid=1,absolute=1,value=1"},
      {"redlifeset", "value",
         "redirectid=1,value=1"},
      {"remapsprite", "-",
         "redirectid=1,reset=1,preset=string,source=2,dest=2"},
      {"rootmapadd", "map",
         "redirectid=1,map=key-form,value=1"},
      {"rootmapset", "map",
         "redirectid=1,map=key-form,value=1"},
      {"rootvaradd", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"rootvarset", "value|var(N)=|fvar(N)=|sysvar(N)=|sysfvar(N)=",
         "redirectid=1,value=1,v=1,fv=1,var(N)=key-form,fvar(N)=key-form,sysvar(N)=key-form"
         ",sysfvar(N)=key-form"},
      {"roundtimeadd", "value",
         "redirectid=1,value=1"},
      {"roundtimeset", "value",
         "redirectid=1,value=1"},
      {"savefile", "-",
         "redirectid=1,path=string,savedata=enum"},
      {"scoreadd", "value",
         "redirectid=1,value=1"},
      {"shadowoffset", "-",
         "redirectid=1,reflection=1,x=1,y=1,z=1"},
      {"tagin", "-",
         "redirectid=1,self=1,partner=1,stateno=1,partnerstateno=1,ctrl=1,partnerctrl=1,leader=1"},
      {"tagout", "-",
         "redirectid=1,self=1,partner=1,stateno=1,partnerstateno=1"},
      {"targetadd", "playerid",
         "redirectid=1,playerid=1"},
      {"targetdizzypointsadd", "value",
         "redirectid=1,id=1,absolute=1,value=1"},
      {"targetguardpointsadd", "value",
         "redirectid=1,id=1,absolute=1,value=1"},
      {"targetredlifeadd", "value",
         "redirectid=1,id=1,absolute=1,value=1"},
      {"targetscoreadd", "value",
         "redirectid=1,id=1,value=1"},
      {"teammapadd", "map",
         "redirectid=1,map=key-form,value=1"},
      {"teammapset", "map",
         "redirectid=1,map=key-form,value=1"},
      {"text", "-",
         "redirectid=1,id=1,removetime=1,layerno=1,params=n,text=string,font=1,localcoord=2,bank=1"
         ",align=1,linespacing=1,textdelay=1,pos=2,velocity=2,friction=2,accel=2,scale=2,color=3"},
      {"transformclsn", "scale|angle",
         "redirectid=1,scale=2,angle=1"},
      {"depth", "?",
         "?"},
      {"loadstate", "?",
         "?"},
      {"modifybgctrl3d", "?",
         "?"},
      {"modifyreflection", "?",
         "?"},
      {"modifyshadow", "?",
         "?"},
      {"modifystagebg", "?",
         "?"},
      {"savestate", "?",
         "?"},
      {"shiftinput", "?",
         "?"},
      {"transformsprite", "?",
         "?"},
  };
  // Every call hands out the same vector, built on the first one. The index keeps views of the row
  // names as its keys, so the rows must stay in place and unchanged, which the static storage and
  // the const reference provide. The order of the rows does not affect a lookup as long as each
  // name appears once. A row with "?" in both columns still makes its controller known by name,
  // though nothing can be said about its keys; when they become known, replace both marks, since
  // each column is tested for "?" separately.
  return rows;
}
// clang-format on

}  // namespace quindral::check
