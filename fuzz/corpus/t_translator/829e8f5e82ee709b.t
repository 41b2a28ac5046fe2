{ Kommentar (#ZUSTANDSDEKLARATION A) }(#ZUSTANDSDEKLARATION B)

                

                
,
                
                
(#ZUSTANDSDEKLARATION G{x}H)
