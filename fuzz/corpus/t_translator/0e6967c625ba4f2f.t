(#GruppenDEKLARATION Fuss)
(#GruppenZUSTANDSDEKLARATION 
fuss Rot)
